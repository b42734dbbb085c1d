#pragma once

#include "engine/Prelude.h"

/// One text in every language.
struct _TABLE_TOTAL_STRIING {
    std::string szKey;
    SharedList<std::string> languages; ///< In the column order of the row "#code".
    RECORD(_TABLE_TOTAL_STRIING, FIELDS(szKey, languages));
};

struct _TABLE_BANNED_WORD {
    uint32_t dwID = 0;
    std::string szWord;
    int32_t dwType = 0;
    int32_t dwCulture = 0; ///< Language number.
    RECORD(_TABLE_BANNED_WORD, FIELDS(dwID, szWord, dwType, dwCulture));
};

/// Names a member of an object within a panel.
struct UIFixMember {
    std::string path; ///< Below the panel's root.
    std::string assemblyName;
    std::string typeName;
    std::string memberName; ///< May be a path with dots.

    /// What the names lead to in the panel that was loaded last.
    BoundMember memberInfo;
    Ref<Tracked> obj; ///< The owner of the member; empty for a static one.

    bool IsValid() const { return static_cast<bool>(memberInfo); }

    RECORD(UIFixMember, FIELDS(path, assemblyName, typeName, memberName));
};

/// A patch to a panel that ships with the tables instead of a new client.
struct _TABLE_UIFIX {
    using TypeData = UIFixMember;

    uint32_t dwID = 0;
    std::string file; ///< The panel's file name, without folder or extension.
    int32_t type = 0; ///< When to apply: 0 never, 1 on load, 2 on each open, 3 on each close.
    TypeData target;
    std::string valueText; ///< The value to set, or arguments separated by commas.
    TypeData valueObject;  ///< Takes the place of `valueText` if it resolves.

    RECORD(_TABLE_UIFIX, FIELDS(dwID, file, type, target, valueText, valueObject));
};

/// Where a sprite lives. The `dwIcon` and `dwIconIndex` fields of other rows lead here.
struct _TABLE_ICON {
    uint32_t dwID = 0;
    std::string szAtlasName;
    std::string szName;
    RECORD(_TABLE_ICON, FIELDS(dwID, szAtlasName, szName));
};

/// A profile picture or guild flag.
struct _TABLE_PROFILE {
    uint32_t dwID = 0;
    int32_t dwImageType = 0;
    std::string szImage;
    int32_t dwProvide = 0;
    RECORD(_TABLE_PROFILE, FIELDS(dwID, dwImageType, szImage, dwProvide));
};

/// Describes why a mail was sent.
struct _TABLE_POST {
    uint32_t dwID = 0;
    uint32_t dwConditionDetail = 0;
    std::string szConditionDescription;
    RECORD(_TABLE_POST, FIELDS(dwID, dwConditionDetail, szConditionDescription));
};

/// The toast shown when a content unlocks.
struct _TABLE_OPEN_NOTICE {
    uint32_t dwID = 0;
    int32_t dwNoticeIcon = 0;
    std::string szOpenNotice;
    int32_t dwGainConditionType = 0; ///< 2 for a stage, 3 for a level.
    int32_t dwConditionDetail = 0;
    int32_t dwConditionCount = 0;

    RECORD(_TABLE_OPEN_NOTICE,
           FIELDS(dwID, dwNoticeIcon, szOpenNotice, dwGainConditionType, dwConditionDetail, dwConditionCount));
};
