// Stand-ins until the looting windows are written; they do nothing.
#include "mine/looting/InterMineLooting.h"
#include "mine/looting/MineLootPvp.h"

// Not registered by name until its window is built, so that no template is looked for.
const TypeInfo& InterMineLooting::StaticType() {
    return DescribeType<InterMineLooting>();
}

DEFINE_TYPE(MineLootPvp);

Ref<InterMineLooting> InterMineLooting::Opened() {
    return {};
}
void InterMineLooting::OnOpen() {
    InterBase::OnOpen();
}
void InterMineLooting::UpdateTicket() {}
void MineLootPvp::LoadScene(const Shared<Zelqor::Struct::_MINE_LOOTING_DATA>&, Outcome, bool) {}
void MineLootPvp::UnloadScene() {}
