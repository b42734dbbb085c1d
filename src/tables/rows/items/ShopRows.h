#pragma once

#include "engine/Prelude.h"
#include "tables/rows/Entries.h"

/// A product. Products that follow one another form a chain, linked by `TableHelper::LineupNextShop`.
struct _TABLE_SHOP : std::enable_shared_from_this<_TABLE_SHOP> {
    enum LimitLock : int32_t { kUnlocked, kLockedByZone, kLockedByLevel };

    struct _Price {
        int32_t dwPriceType = 0; ///< An `eSHOPPRICETYPE`; 0 for no price.
        int32_t dwPriceItemID = 0;
        int32_t dwPriceValue = 0;
        RECORD(_Price, FIELDS(dwPriceType, dwPriceItemID, dwPriceValue));
    };

    struct _Buy {
        int32_t dwBuyType = 0;  ///< An `eSHOPBUYTYPE`.
        int32_t dwBuyValue = 0; ///< For a costume, its item id.
        int32_t dwValueCount = 0;
        RECORD(_Buy, FIELDS(dwBuyType, dwBuyValue, dwValueCount));
    };

    uint32_t dwID = 0;
    int32_t dwShopType = 0; ///< An `eSHOPTYPE`.
    int32_t dwShopGroup = 0;
    std::string szShopName;
    std::string szDescription;
    std::string szMailShopName;
    std::string szMailDescription;
    int32_t dwIcon = 0;
    std::string szProductID;
    int32_t dwStoreType = 0;
    SharedList<_Price> Price;
    SharedList<_Buy> Buy;
    int32_t dwMileage = 0;
    int32_t dwFreeType = 0;        ///< Not 0 if the product needs no price.
    int32_t dwTimeLimitType = 0;   ///< An `eSHOPLIMITTYPE`.
    int32_t dwTimeLimit_Count = 0; ///< Purchases in one period of `dwTimeLimitType`.
    int32_t dwOSType = 0;
    int32_t dwVisible = 0;
    int32_t dwEventLineUp = 0;
    int32_t dwNextShopID = 0; ///< 0 ends the chain.
    SharedList<int32_t> dwAddIcon;
    SharedList<int32_t> dwBuff; ///< Into IG_aura.
    int32_t dwLimit = 0;        ///< The zone to reach first, if not 0.
    int32_t dwLimitlevel = 0;   ///< The level to reach first, if not 0.
    int32_t dwhide = 0;
    int32_t dwList = 0;
    int32_t dwinfo = 0;
    int32_t dwSpecialgroup = 0;
    int32_t dwStartperiod = 0;
    int32_t dwEndperiod = 0;
    int32_t dwRubylimit = 0;

    std::string ShopName() const;
    std::string Description() const;
    std::string MailShopName() const;
    std::string MailDescription() const;

    std::string GetProductID() const;
    /// A `LimitLock`.
    int32_t GetLimitLock() const;
    /// Whether the product is on offer to the player, be they able to pay or not.
    bool IsCanBuy() const;
    std::string ToString() const;

    Shared<_TABLE_SHOP> pre() const { return previousInChain.lock(); }
    Shared<_TABLE_SHOP> next() const { return nextInChain.lock(); }
    void SetPre(const Shared<_TABLE_SHOP>& row) { previousInChain = row.Pointer(); }
    void SetNext(const Shared<_TABLE_SHOP>& row) { nextInChain = row.Pointer(); }
    /// The first product of the chain.
    Shared<_TABLE_SHOP> top();
    /// Visits this product and the rest of its chain.
    void GetNextShop(const Callback<Shared<_TABLE_SHOP>>& action);

    std::string orderText; ///< What the shop view sorts by.

private:
    // Weak, since neighbours point at each other. The table keeps them alive.
    std::weak_ptr<_TABLE_SHOP> previousInChain;
    std::weak_ptr<_TABLE_SHOP> nextInChain;

    RECORD(_TABLE_SHOP,
           FIELDS(dwID, dwShopType, dwShopGroup, szShopName, szDescription, szMailShopName, szMailDescription, dwIcon,
                  szProductID, dwStoreType, Price, Buy, dwMileage, dwFreeType, dwTimeLimitType, dwTimeLimit_Count,
                  dwOSType, dwVisible, dwEventLineUp, dwNextShopID, dwAddIcon, dwBuff, dwLimit, dwLimitlevel, dwhide,
                  dwList, dwinfo, dwSpecialgroup, dwStartperiod, dwEndperiod, dwRubylimit));
};

struct _TABLE_SHOP_PACKAGE {
    uint32_t dwID = 0;
    SharedList<ITEM_COUNT> dwItem;
    RECORD(_TABLE_SHOP_PACKAGE, FIELDS(dwID, dwItem));
};

/// A package that is mailed day by day.
struct _TABLE_SHOP_DAILY_PACKAGE {
    uint32_t dwID = 0;
    int32_t dwperiod = 0;
    std::string szMailName;
    std::string szMailComment;
    int32_t dwmailtype = 0;
    int32_t dwmailperiod = 0;
    SharedList<ITEM_COUNT> dwItem;

    RECORD(_TABLE_SHOP_DAILY_PACKAGE,
           FIELDS(dwID, dwperiod, szMailName, szMailComment, dwmailtype, dwmailperiod, dwItem));
};

/// A step of a pass.
struct _TABLE_SHOP_PASS {
    uint32_t dwID = 0;
    int32_t dwpasstype = 0;
    int32_t dwpassgroup = 0;
    int32_t dwopen = 0;
    int32_t dwtrigger = 0;
    int32_t dwnormal = 0;
    int32_t dwnormalcount = 0;
    int32_t dwpremium = 0;
    int32_t dwpremiumcount = 0;

    RECORD(_TABLE_SHOP_PASS, FIELDS(dwID, dwpasstype, dwpassgroup, dwopen, dwtrigger, dwnormal, dwnormalcount,
                                    dwpremium, dwpremiumcount));
};

/// A level of one kind of summon.
struct _TABLE_SUMMONSTORE {
    uint32_t dwID = 0;
    int32_t dwsummontype = 0;
    int32_t dwsummonLv = 0;
    int32_t dwsummonexp = 0;
    SharedList<int32_t> dwitemID;
    SharedList<int32_t> dwitemcount;
    uint32_t dwSummonCount = 0;
    uint32_t dwSummonCRITCount1 = 0;
    uint32_t dwSummonCRITRate1 = 0;
    uint32_t dwSummonCRITCount2 = 0;
    uint32_t dwSummonCRITRate2 = 0;
    uint32_t dwSummonBonus = 0;
    int32_t dwvalue1 = 0;
    int32_t dwADtype = 0;
    SharedList<int32_t> dwlvreward;
    int32_t dwlvrewardcount = 0;
    int32_t dwrewardtype = 0;
    SharedList<int32_t> dwreward;
    SharedList<int32_t> dwrewardRate;

    RECORD(_TABLE_SUMMONSTORE,
           FIELDS(dwID, dwsummontype, dwsummonLv, dwsummonexp, dwitemID, dwitemcount, dwSummonCount, dwSummonCRITCount1,
                  dwSummonCRITRate1, dwSummonCRITCount2, dwSummonCRITRate2, dwSummonBonus, dwvalue1, dwADtype,
                  dwlvreward, dwlvrewardcount, dwrewardtype, dwreward, dwrewardRate));
};
