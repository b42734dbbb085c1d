#pragma once

#include "engine/Prelude.h"

/// A red dot. Its object is active while the last answer to any of its keys was yes; see BadgeManager. It registers
/// when it starts, so leave it active in the template.
class BadgeItem : public Component {
public:
    const std::vector<std::string>& Keys() const { return listMethodKey; }
    bool IsMethodKey(std::string_view key) const { return std::ranges::count(listMethodKey, key) > 0; }

    void ClearBit() { bit = 0; }
    void AddBit(uint64_t mask) { bit |= mask; }
    void RemoveBit(uint64_t mask) { bit &= ~mask; }
    void UpdateActive();
    /// Hides or shows the picture, whatever the keys say.
    void ShowImage(bool bShow);

private:
    void OnStart() override;
    void OnDestroy() override;

    /// For templates: the keys separated by blanks, since a key may hold commas.
    std::string KeysText() const;
    void SetKeysText(std::string_view keys);

    std::vector<std::string> listMethodKey;
    uint64_t bit = 0;

    REFLECT(BadgeItem, Component, FIELDS(listMethodKey), PROPERTY("keys", KeysText, SetKeysText));
};
