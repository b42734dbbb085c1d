#pragma once

#include "tables/rows/items/ShopRows.h"

class ButtonData;
class Image;
class ItemSlot;
class ScrollView;
class Text;

/// A product on sale: its name, picture, contents, limits and one or two price buttons, and the one way of buying
/// anything in the game. Every window that sells products, whatever it is, shows them in these cells, and sets
/// `onBuyShopResponse` to hear of a purchase.
///
/// A cell is reused for other products: `SetTable` starts from `Clear`, so nothing of the last product stays, and
/// `UpdateData` redraws the bound product after the player's purchases or points changed.
class ShopItem : public Component {
public:
    /// Resets what the cell shows; keeps the product and the callbacks.
    void Clear();
    /// Clears the cell and binds it to `tbl`.
    void SetTable(const Shared<_TABLE_SHOP>& tbl);
    /// Redraws the limits and prices of the bound product, finding it by `shopID` if need be.
    void UpdateData();

    /// The lock of a product that the player's zone or level does not reach yet.
    void UpdateLimit();
    /// The purchases left, the sold-out lock and the time left on a buff.
    void UpdateTimeLimit();
    /// For a product whose purchases ran out: the days until they come back.
    void UpdateTimeLimit_Cooltime();
    /// The price buttons.
    void UpdateCost();
    /// Fills one list with the items of a package; a list that gets none is hidden.
    void UpdatePackage(const Ref<ScrollView>& scrollRect, const _TABLE_SHOP::_Buy& buy);
    /// Fills the two lists of a guild buff package: the guild's buffs and the members'.
    void UpdatePackageBuff();

    /// The first and the second price button: each starts the purchase with its price.
    void OnButton1();
    void OnButton2();
    void OnButtonDetail();
    void Select(bool bSelect);

    /// The first cell of the chain of products that follow one another.
    Ref<ShopItem> Top();
    /// The cell itself, if it starts its chain; else the chain's first.
    Ref<ShopItem> GetShow();
    /// Visits the cell and those that follow it.
    void GetNextShop(const Callback<Ref<ShopItem>>& action);
    /// Of the chain from this cell on, shows the cell of `shopID` alone.
    void ActiveNextShop(int32_t shopID);

    const Shared<_TABLE_SHOP>& Table() const { return tbl; }
    /// The count of the product's items; may be absent.
    const Ref<Text>& CountText() const { return textCount; }
    /// The time left on a buff, for a list that shows it only when there is some; may be null.
    const Ref<Text>& TextRemain() const { return textRemain; }

    int32_t shopID = 0;
    int32_t shopGroup = 0;
    int32_t nextShopID = 0;
    /// Set by a page while its product is no longer listed.
    bool expiry = false;
    /// The neighbours in a chain of products, set by the page that lays the cells out.
    Ref<ShopItem> pre;
    Ref<ShopItem> next;

    /// Hears the product's id after each purchase made from this cell.
    Callback<int32_t> onBuyShopResponse;
    /// The detail button.
    Callback<Shared<_TABLE_SHOP>> onDetail;

private:
    void Buy(int32_t nPaymentSelect);

    Ref<Text> textLog;
    Ref<Image> shopImage;
    Ref<Text> textName;
    Ref<Text> textCount;
    Ref<Text> textDescription;
    Ref<Text> textRemain;
    Ref<Text> textRemain2;
    Ref<Text> textLimit;
    Ref<Text> textMileage;
    Ref<Text> textRuby;
    /// One mark for each value of `dwEventLineUp`.
    std::vector<Ref<SceneObject>> goLineUp;
    Ref<SceneObject> goDetail;
    Ref<SceneObject> goSelect;
    /// The titles of the two lists of a guild buff package.
    std::vector<Ref<Text>> packageName;
    /// The lists of a package's items, used in order.
    std::vector<Ref<ScrollView>> scrollRects;
    Ref<ItemSlot> baseItemSlot;
    Ref<SceneObject> goLock;
    Ref<Text> textLock;
    /// One or two.
    std::vector<Ref<ButtonData>> buttonData;
    Shared<_TABLE_SHOP> tbl;

    REFLECT(ShopItem, Component,
            OPTIONAL_FIELDS(shopImage, textName, textCount, textDescription, textRemain, textRemain2, textLimit,
                            textMileage, textRuby, goDetail, goSelect, packageName, baseItemSlot, goLock, textLock,
                            buttonData),
            FIELDS(textLog, goLineUp, scrollRects), OPERATIONS(OnButton1, OnButton2, OnButtonDetail));
};
