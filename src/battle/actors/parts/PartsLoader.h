#pragma once

#include "engine/Prelude.h"

class PartsList;

/// Dresses the character model on its object, one exchangeable part to a slot.
class PartsLoader : public Component {
public:
    enum class PARTS : int32_t { BODY, FACE, HAIR, WEAPON, ACC, MAX };
    static constexpr size_t kSlots = ToInt(PARTS::MAX);

    /// Empties the slot now and fills it in a later frame, when it calls back. An empty `file` only empties it, and
    /// the file that is there already changes nothing. Of several requests for a slot, the last one counts.
    void LoadAttach(const std::string& file, PARTS parts, Callback<> callback = {});
    /// One file to a slot, in their order.
    void LoadAttach(std::span<const std::string> files);
    Ref<SceneObject> LoadedPart(PARTS parts) const { return goLoadedParts.at(ToInt(parts)); }

    /// For a developer's window: leafs through the files of each slot.
    void OnGUIPartsList();
    int32_t GetIndex(PARTS parts) const { return selectedIndex.at(ToInt(parts)); }
    void increaseIndex(PARTS parts);
    void decreaseIndex(PARTS parts);

private:
    void OnCreate() override;
    void Attach(const Ref<SceneObject>& part, PARTS parts);
    int32_t FileCount(PARTS parts) const;

    static inline Ref<PartsList> partsList;

    std::array<Ref<SceneObject>, kSlots> goLoadedParts;
    /// Counts each slot's requests, by which a load knows that it was overtaken.
    std::array<uint32_t, kSlots> requests{};
    std::array<int32_t, kSlots> selectedIndex{};

    REFLECT(PartsLoader, Component);
};
