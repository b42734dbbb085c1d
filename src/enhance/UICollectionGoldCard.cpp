/*
 * Calls the response before the request itself returns, ignoring checkDirty.
 */
#include "enhance/UICollectionGoldCard.h"

DEFINE_TYPE(UICollectionGoldCard);

void UICollectionGoldCard::Send_GoldcardCollectionInfo(Callback<> response, bool /*checkDirty*/) {
    response();
}
