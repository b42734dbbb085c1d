#pragma once

#include "enhance/combine/UICombineBase.h"

/// The combine screen of pieces that are worn from tabs: figures, gold cards and guardian cards. It lists the pieces of
/// the family's grades that are not worn, and asks before an enchanted one goes in. Each family names its traits.
class UICombinePiece : public UICombineBase {
public:
    /// Shows the family's pieces, with its help and the grades of its last automatic series.
    void OnOpen() override;
    /// Keeps the grades of the automatic series, and closes as every screen does.
    void OnClose() override;

protected:
    struct Traits {
        std::string_view helpKey;
        /// The grades that combine.
        int32_t lowestGrade = 0;
        int32_t highestGrade = 0;
        /// Where the player keeps the grades of the automatic series.
        int32_t Zelqor::Struct::_USER_DATA::* gradeSlots = nullptr;
        /// The slot ids of the pieces worn.
        std::set<int32_t> (*worn)(const Zelqor::Struct::_USER_DATA& player) = nullptr;
    };

    virtual const Traits& GetTraits() const = 0;
    /// Greys the grades below the family's in the grade popup, and leaves out of the grid what does not combine.
    void SetUp() override;
    void KeepGradeSlots() const;

private:
    /// The slot ids of the pieces worn, as the screen opened.
    std::set<int32_t> equipped;

    REFLECT(UICombinePiece, UICombineBase);
};
