#pragma once

#include "enhance/options/UIItemOption.h"

/// Sells a chosen option line of a top grade for an item, at a price that follows the group's rates.
///
/// The purchases are static, so that every option window can send them without an open shop. Each takes the family's
/// identifier, the lock array, the random-ability row bought and its grade. While one of their kind is unanswered they
/// send nothing and give false.
class UIItemOptionShop : public Component, public IClose {
public:
    using Response = UIItemOption::Response;

    static bool Send_FigureOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                     Response response);
    static bool Send_GoldcardOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                       int32_t nGrade, Response response);
    static bool Send_GuardiancardOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                           int32_t nGrade, Response response);
    static bool Send_TrophyOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                     Response response);
    /// By the conjurant type. The reply's record is not stored: the lock that follows brings the lines.
    static bool Send_ConjurantOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                        int32_t nGrade, Response response);
    static bool Send_AccOptionBuy(int32_t nItemID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                  Response response);
    static bool Send_OptionBuy(int32_t nItemID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                               Response response);

    // The window.

    /// Opens on a record of any family.
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    /// Closes the shop and refreshes the option window.
    void OnClose() override;
};
