#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"

#include <list>

class BadgeItem;

/// The red dots. A marker (BadgeItem) carries keys such as "InterMail.BadgeCheckMail" or
/// "InterPet.BadgeCheckInven.1,2": a class, a static predicate among its OPERATIONS, and arguments. Listing it there is
/// all the registration there is. A predicate has one of these forms, and a key that names none is ignored:
///
///     static bool BadgeFreeGoods();
///     static bool BadgeCheckInven(const BadgeManager::Arguments& arguments);
///     static void BadgeCheckMail(const BadgeManager::Arguments& arguments, BadgeManager::DelegateAsync done);
///
/// Predicates may be slow, so they are asked one a frame: all of them each minute, and single ones on request.
class BadgeManager : public MonoSingleton<BadgeManager> {
public:
    using Arguments = std::vector<std::string>;
    /// Takes the answer, and whether to redraw the markers now. Safe to call however late.
    using DelegateAsync = Callback<bool, bool>;

    /// An argument as a number; nothing when it is missing or is none.
    static std::optional<int32_t> IntArgument(const Arguments& arguments, size_t index = 0);

    /// The answer may have changed: has the key asked again, within about a second.
    static void InstanceCheck(std::string_view key);
    static void InstanceCheck(const Ref<BadgeItem>& badgeItem);
    /// The same for every key that begins with this, be it "Class.Method" or just "Class".
    static void InstanceCheckMethodName(std::string_view methodName);
    /// Forces a key's markers on or off until it is next asked.
    static void Show(std::string_view key, bool bShow);

    /// Starts a full pass now, another in a second, and then one each minute.
    static void StartCheck();
    /// Keys that are queued afterwards are still asked.
    static void StopCheck();
    void InvokeCheckBadgePath();

    void AddBadgePath(const Ref<BadgeItem>& badgeItem);
    void RemoveBadgePath(const Ref<BadgeItem>& badgeItem);
    /// The keys whose masks lie within `bit`, one a line.
    std::string LogMask(uint64_t bit) const;

private:
    struct BadgePathData;
    using Entries = std::list<Shared<BadgePathData>>;

    void OnUpdate() override;
    Shared<BadgePathData> FindEntry(std::string_view key) const;
    Shared<BadgePathData> AddEntry(const std::string& key);
    std::vector<Shared<BadgePathData>> Snapshot() const { return {entries.begin(), entries.end()}; }
    Task RoutineBadgePath();
    void instanceCheck(std::string_view key);

    /// In the order of their registration, which is that of a full pass.
    Entries entries;
    std::unordered_map<std::string_view, Entries::iterator> dicBadgePath;
    std::vector<std::string> listInstanceCheck;
    int32_t lastTime = 0;

    REFLECT(BadgeManager, Component, OPERATIONS(InvokeCheckBadgePath));
};
