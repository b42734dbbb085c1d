#pragma once

#include "ui/panels/InterBase.h"

class Image;
class ScrollView;
class Text;
struct _TABLE_GOODSLIST;

/// One currency, and how much of it the player has.
class UIGoodsSlot : public Component {
public:
    void SetTable(const Shared<_TABLE_GOODSLIST>& row);
    void UpdateData();
    void Clear();
    /// That of its row in the goods list; 0 without one.
    uint32_t ID() const;

private:
    Ref<Image> icon;
    Ref<Text> textName;
    Ref<Text> textCount;
    Shared<_TABLE_GOODSLIST> tblGoodsList;

    REFLECT(UIGoodsSlot, Component, FIELDS(icon, textName, textCount));
};

/// Lists the player's currencies.
class InterOwnGoods : public InterBase {
public:
    void OnOpen() override;
    /// Only these rows of the goods list; all of them if the list is absent.
    void OnOpen(const SharedList<uint32_t>& showList);

private:
    void SetData();
    void UpdateData(const SharedList<uint32_t>& showList);

    Ref<ScrollView> scrollRect;
    Ref<UIGoodsSlot> baseSlot;
    std::vector<Ref<UIGoodsSlot>> slots;
    bool setData = false;

    REFLECT(InterOwnGoods, InterBase, FIELDS(scrollRect, baseSlot));
};
