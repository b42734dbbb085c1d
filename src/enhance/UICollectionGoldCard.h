#pragma once

#include "engine/Prelude.h"

/// The gold cards' collection, which the gold-card page shows in its second tab.
class UICollectionGoldCard : public Component {
public:
    /// What the collection holds comes with the inventory, so this asks the server nothing and answers at once.
    /// `checkDirty` is for a collection that keeps a state of its own.
    static void Send_GoldcardCollectionInfo(Callback<> response, bool checkDirty);

    // TODO(enhance): the collection's list, ReloadDataKeepPosition() and its titles

    REFLECT(UICollectionGoldCard, Component);
};
