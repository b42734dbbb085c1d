/*
 * Swaps character parts in two stages: the old model leaves its slot at once, and the new one goes
 * on when its asynchronous load calls back. A counter for each slot ties a callback to its
 * request, so that a result overtaken by a later request is dropped. Browsing steps an index
 * through the parts list and feeds the chosen file to the same loading path.
 */
#include "battle/actors/parts/PartsLoader.h"

#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/parts/AttachParts.h"
#include "battle/actors/parts/PartsInfo.h"
#include "battle/actors/parts/PartsList.h"
#include "battle/effects/ShaderPropertyInfo.h"
#include "core/assets/ResourceMngTemp.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/resources/Resources.h"

DEFINE_TYPE(PartsLoader);

namespace {

// In the order of PARTS. Body and face share a folder.
constexpr std::array<std::string_view, PartsLoader::kSlots> pathParts{"Girl_PF", "Girl_PF", "Hair_PF", "Weapon_PF",
                                                                      "Accessory_PF"};
constexpr float kBrowseButtonWidth = 80;

std::string PartPath(size_t slot, std::string_view file) {
    return Format("Datas/Character/{0}/{1}", pathParts.at(slot), file);
}

} // namespace

void PartsLoader::OnCreate() {
    // The list is static, so the first loader that finds it unset loads it for the others too.
    if (!partsList)
        partsList = Resources::Load<PartsList>(PartPath(0, "PartsList"));
}

void PartsLoader::LoadAttach(std::span<const std::string> files) {
    // Surplus files are ignored, and slots beyond a shorter list keep what they wear.
    for (size_t slot = 0; slot < std::min(files.size(), kSlots); ++slot)
        LoadAttach(files[slot], static_cast<PARTS>(slot));
}

void PartsLoader::LoadAttach(const std::string& file, PARTS parts, Callback<> callback) {
    const size_t slot = ToInt(parts);
    if (const Ref<SceneObject> worn = goLoadedParts.at(slot)) {
        // A filled slot has no load under way, because a request that gets past this test empties
        // the slot first.
        if (worn->Name() == file)
            return;
        worn->SetParent({});
        worn->Destroy();
        goLoadedParts[slot] = nullptr;
    }
    // Counted even for an empty file, so that emptying a slot also cancels its pending load: if
    // the load took number 1 and the emptying 2, the load's callback finds 2 and gives up.
    const uint32_t request = ++requests[slot];
    if (file.empty())
        return;
    ResourceMngTemp::Inst()->LoadAsync(PartPath(slot, file), [=, self = Ref(this)](const Ref<SceneObject>& model) {
        // The component may be gone by the time the model arrives.
        if (!self || self->requests[slot] != request)
            return;
        if (!model)
            return Log::WarningOnce(Format("There is no character part \"{0}\"", file));
        const Ref<SceneObject> part = model->Instantiate();
        // The name is what a later request is compared with to see whether the file is already
        // worn.
        part->SetName(file);
        part->AddComponent<ShaderPropertyInfo>();
        self->Attach(part, parts);
        self->goLoadedParts[slot] = part;
        callback();
    });
}

void PartsLoader::Attach(const Ref<SceneObject>& part, PARTS parts) {
    const Ref<EntityBase> figure = GetComponent<EntityBase>();
    if (parts == PARTS::WEAPON) {
        if (figure && figure->RightHand())
            AttachParts::HoldInHand(part, figure->RightHand());
    } else if (parts == PARTS::ACC) {
        if (figure && figure->HeadAcc())
            AttachParts::WearOnHead(part, figure->HeadAcc());
    } else if (const Ref<PartsInfo> skin = part->GetComponent<PartsInfo>()) {
        skin->BindTo(Object());
    } else {
        // A part without bone data simply sits at the figure's origin.
        part->SetParent(Object(), false);
        part->SetLocalPosition({});
    }
}

// Browsing

int32_t PartsLoader::FileCount(PARTS parts) const {
    return partsList ? partsList->GetCount(parts) : 0;
}

void PartsLoader::increaseIndex(PARTS parts) {
    int32_t& index = selectedIndex.at(ToInt(parts));
    // Wraps round: with 3 files, 2 is followed by 0. With no files it stays 0.
    index = index + 1 < FileCount(parts) ? index + 1 : 0;
}

void PartsLoader::decreaseIndex(PARTS parts) {
    int32_t& index = selectedIndex.at(ToInt(parts));
    // With 3 files, 0 steps back to 2. The max() keeps an empty list at 0 instead of -1.
    index = index > 0 ? index - 1 : std::max(FileCount(parts) - 1, 0);
}

void PartsLoader::OnGUIPartsList() {
    if (!partsList)
        return;
    const auto browse = [this](PARTS parts) {
        const bool back = DevGui::Button(Format("prev##{0}", ToInt(parts)), kBrowseButtonWidth);
        DevGui::Label(partsList->GetFile(parts, GetIndex(parts)));
        const bool forth = DevGui::Button(Format("next##{0}", ToInt(parts)), kBrowseButtonWidth);
        // Acted on only after the whole row is drawn, so the label and both buttons belong to the
        // same index.
        if (back)
            decreaseIndex(parts);
        if (forth)
            increaseIndex(parts);
        if (back || forth)
            LoadAttach(partsList->GetFile(parts, GetIndex(parts)), parts);
    };
    DevGui::Box([&] {
        for (size_t slot = 0; slot < kSlots; ++slot)
            DevGui::Row([&] { browse(static_cast<PARTS>(slot)); });
    });
}
