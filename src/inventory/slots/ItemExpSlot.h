#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class Image;
class Text;

/// A kind of piece that trains a mercenary or a conjurant: its picture, tier, the experience that each piece gives,
/// and how many the player has left to give.
class ItemExpSlot : public Component {
public:
    void SetTable(const Shared<_TABLE_ITEM>& tbl);
    /// None left darkens the picture.
    void SetCount(int64_t count);
    void Lock(bool locked);
    void OnClickSlot();

    Ref<Image> rank;
    Ref<Image> icon;
    Ref<Text> txtGrade;
    Ref<Text> txtCount;
    Ref<Text> txtExp;
    Ref<Image> imgLock;
    Shared<_TABLE_ITEM> tblItem;
    /// With the item id.
    Callback<uint32_t> onClickSlot;

    REFLECT(ItemExpSlot, Component, FIELDS(icon, txtCount, txtExp), OPTIONAL_FIELDS(rank, txtGrade, imgLock),
            OPERATIONS(OnClickSlot));
};
