// Stand-ins until the barracks' windows are written; they do nothing.
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/barracks/SoldierSlot.h"

// Not registered by name until its window is built, so that no template is looked for.
const TypeInfo& InterMineBarracks::StaticType() {
    return DescribeType<InterMineBarracks>();
}

DEFINE_TYPE(SoldierSlot);
DEFINE_TYPE(SoldierSlotBundle);

Ref<InterMineBarracks> InterMineBarracks::Opened() {
    // An empty reference reads as a window that is not open.
    return {};
}
void InterMineBarracks::OnOpen() {
    // The base class still has its turn, so the panel opens as others do.
    InterBase::OnOpen();
}
bool InterMineBarracks::UpdateTab() {
    // The same answer as for barracks that are not built.
    return false;
}
void InterMineBarracks::UpdateData() {}

// Both listeners are left unnamed and dropped, so a tap on the slot or its lock reaches nobody.
void SoldierSlot::SetData(const Shared<Zelqor::Struct::_SOLDIER_DATA>& soldier, Listener, Listener) {
    soldierData = soldier;
    sendRequest = false;
}
void SoldierSlot::UpdateData() {}
void SoldierSlot::SetSelected(bool) {}
void SoldierSlot::OnClickSlot() {}
void SoldierSlot::OnClickLock() {}
uint32_t SoldierSlot::SoldierSerial() const {
    // The serial of a slot without a soldier, given even when soldierData is set.
    return 0;
}

void SoldierSlotBundle::SetData(const std::vector<Shared<Zelqor::Struct::_SOLDIER_DATA>>&, const SharedList<uint32_t>&,
                                const SharedList<uint32_t>&, SoldierSlot::Listener, SoldierSlot::Listener) {}
Ref<SoldierSlot> SoldierSlotBundle::GetFirstSlot() const {
    // Empty, as for a bundle that has no slots, so a caller has to test it before use.
    return {};
}
Ref<SoldierSlot> SoldierSlotBundle::SelectedSlot(uint32_t) const {
    // No serial is ever found, whatever SetData() was given.
    return {};
}
