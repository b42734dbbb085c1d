/*
 * Asks static predicates, found by the names in a key, whether a dot is due, and switches the
 * markers by the answers. An entry joins a key's predicate, its bit and its markers; a yes puts
 * the bit into those markers. Keys are asked when first registered, in full passes, and on request
 * through the queue that OnUpdate empties. Asking takes no bit away, so RemoveBits has to come
 * before it and UpdateMarkers after it.
 */
#include "ui/badges/BadgeManager.h"

#include "core/CoroutineAgent.h"
#include "ui/badges/BadgeItem.h"

DEFINE_TYPE(BadgeManager);

namespace {

constexpr float kFirstRepeatSeconds = 1;
constexpr float kRepeatSeconds = 60;
constexpr size_t kMaskBits = 64;

struct Predicate {
    BoundMember methodInfo;
    BadgeManager::Arguments arguments;
};

// Splits the key at its dots: "InterPet.BadgeCheckInven.1,2" gives the type, the operation and the
// arguments "1" and "2". No dot, an unknown name or an operation that isn't static gives nothing;
// the call has no object to go to.
std::optional<Predicate> GetStaticMethod(std::string_view key) {
    const std::vector<std::string_view> parts = Strings::Split(key, '.');
    const TypeInfo* owner = parts.size() >= 2 ? TypeInfo::Find(parts[0]) : nullptr;
    if (!owner)
        return {};
    Predicate predicate{.methodInfo = owner->FindMember(nullptr, parts[1], Member::Kind::Operation)};
    if (!predicate.methodInfo || !predicate.methodInfo->isStatic)
        return {};
    if (parts.size() == 3)
        for (const std::string_view argument : Strings::Split(parts[2], ','))
            predicate.arguments.emplace_back(argument);
    return predicate;
}

} // namespace

struct BadgeManager::BadgePathData : std::enable_shared_from_this<BadgePathData> {
    void TryInvoke();
    void On(bool bOn, bool bUpdate);
    void RemoveBits() const;
    void UpdateMarkers() const;

    std::string key;
    Predicate predicate;
    /// One bit, which other keys may share.
    uint64_t mask = 0;
    std::vector<Ref<BadgeItem>> list;
    /// The last answer.
    bool show = false;
};

void BadgeManager::BadgePathData::TryInvoke() {
    // Cleared before the call, so that a predicate that throws or has yet to answer counts as a
    // no.
    show = false;
    const BoundMember& method = predicate.methodInfo;
    try {
        if (method->type == kValueType<bool>) {
            On(*method.Call(std::array{Value::Of(predicate.arguments)}).As<bool>(), false);
        } else if (!method->type) {
            // The entry may be dropped while the answer is under way; the weak pointer then makes
            // the late call do nothing. An answer that comes after the caller's UpdateMarkers
            // needs `bUpdate` to be seen at once.
            const DelegateAsync done = [entry = weak_from_this()](bool ret, bool bUpdate) {
                if (const auto alive = entry.lock())
                    alive->On(ret, bUpdate);
            };
            method.Call(std::array{Value::Of(predicate.arguments), Value::Of(done)});
        }
    } catch (const std::exception& failure) {
        // Predicates are also asked while what they look at has not arrived yet.
        Log::Info("Red dot {0} stays off: {1}", key, failure.what());
    }
}

void BadgeManager::BadgePathData::On(bool bOn, bool bUpdate) {
    if (bOn) {
        show = true;
        for (const Ref<BadgeItem>& marker : list)
            if (marker)
                marker->AddBit(mask);
    }
    if (bUpdate)
        UpdateMarkers();
}

void BadgeManager::BadgePathData::RemoveBits() const {
    for (const Ref<BadgeItem>& marker : list)
        if (marker)
            marker->RemoveBit(mask);
}

void BadgeManager::BadgePathData::UpdateMarkers() const {
    // Loops over a copy, so that the loop stays valid if switching an object registers or removes
    // a marker and changes the list.
    for (const Ref<BadgeItem>& marker : std::vector(list))
        if (marker)
            marker->UpdateActive();
}

std::optional<int32_t> BadgeManager::IntArgument(const Arguments& arguments, size_t index) {
    return index < arguments.size() ? Strings::Parse<int32_t>(arguments[index]) : std::nullopt;
}

void BadgeManager::InstanceCheck(std::string_view key) {
    const Ref<BadgeManager> manager = Get();
    if (manager && std::ranges::count(manager->listInstanceCheck, key) == 0)
        manager->listInstanceCheck.emplace_back(key);
}

void BadgeManager::InstanceCheck(const Ref<BadgeItem>& badgeItem) {
    if (badgeItem)
        for (const std::string& key : badgeItem->Keys())
            InstanceCheck(key);
}

void BadgeManager::InstanceCheckMethodName(std::string_view methodName) {
    if (const Ref<BadgeManager> manager = Get())
        for (const Shared<BadgePathData>& entry : manager->entries)
            if (entry->key.starts_with(methodName))
                InstanceCheck(entry->key);
}

void BadgeManager::Show(std::string_view key, bool bShow) {
    const Ref<BadgeManager> manager = Get();
    if (const Shared<BadgePathData> entry = manager ? manager->FindEntry(key) : nullptr) {
        entry->RemoveBits();
        entry->On(bShow, true);
    }
}

void BadgeManager::StartCheck() {
    StopCheck();
    if (const Ref<BadgeManager> manager = instance()) {
        manager->InvokeCheckBadgePath();
        manager->InvokeRepeating("InvokeCheckBadgePath", kFirstRepeatSeconds, kRepeatSeconds);
    }
}

void BadgeManager::StopCheck() {
    if (const Ref<BadgeManager> manager = Get()) {
        manager->StopAllTasks();
        manager->CancelInvoke();
    }
}

void BadgeManager::InvokeCheckBadgePath() {
    // One pass at a time: if the last one is still asking when the timer fires, it is dropped and
    // begun again.
    StopAllTasks();
    StartTask(RoutineBadgePath());
}

void BadgeManager::AddBadgePath(const Ref<BadgeItem>& badgeItem) {
    // Starts dark and without bits, then takes the last answer of each known key; only a new key
    // is asked, by AddEntry.
    badgeItem->Object()->SetActive(false);
    badgeItem->ClearBit();
    for (const std::string& key : badgeItem->Keys()) {
        Shared<BadgePathData> entry = FindEntry(key);
        if (!entry)
            entry = AddEntry(key);
        if (!entry)
            continue;
        if (std::ranges::count(entry->list, badgeItem) == 0)
            entry->list.push_back(badgeItem);
        if (entry->show)
            badgeItem->AddBit(entry->mask);
    }
    badgeItem->UpdateActive();
}

void BadgeManager::RemoveBadgePath(const Ref<BadgeItem>& badgeItem) {
    for (const std::string& key : badgeItem->Keys()) {
        const auto found = dicBadgePath.find(key);
        if (found == dicBadgePath.end())
            continue;
        const Entries::iterator entry = found->second;
        if (std::erase((*entry)->list, badgeItem) > 0 && (*entry)->list.empty()) {
            // The map's key is a view into the entry's own string, so it has to leave the map
            // before the entry goes.
            dicBadgePath.erase(found);
            entries.erase(entry);
        }
    }
}

std::string BadgeManager::LogMask(uint64_t bit) const {
    std::string keys;
    // For a `bit` of 6, which is 2 + 4, this lists the keys with mask 2 or 4, with all that share
    // one of them.
    for (const Shared<BadgePathData>& entry : entries)
        if ((entry->mask & bit) == entry->mask)
            keys += entry->key + '\n';
    return keys;
}

Shared<BadgeManager::BadgePathData> BadgeManager::FindEntry(std::string_view key) const {
    const auto found = dicBadgePath.find(key);
    return found != dicBadgePath.end() ? *found->second : nullptr;
}

Shared<BadgeManager::BadgePathData> BadgeManager::AddEntry(const std::string& key) {
    std::optional<Predicate> predicate = GetStaticMethod(key);
    if (!predicate)
        return {};
    const Shared<BadgePathData> entry = MakeShared<BadgePathData>();
    entry->key = key;
    entry->predicate = std::move(*predicate);
    dicBadgePath.emplace(entry->key, entries.insert(entries.end(), entry));
    // The new entry is already counted: if none has left, the first gets 1 << 1, the 63rd 1 << 63,
    // the 64th 1 << 0, and the 65th shares 1 << 1 with the first.
    entry->mask = uint64_t{1} << (entries.size() % kMaskBits);
    // The list is still empty, so an immediate yes is only kept in `show`, from which AddBadgePath
    // gives the marker its bit.
    entry->TryInvoke();
    return entry;
}

// The markers keep their look until the pass ends, and then change together.
Task BadgeManager::RoutineBadgePath() {
    co_await NextFrame();
    // The shared pointers keep an entry alive that loses its last marker while the pass waits
    // between frames.
    const std::vector<Shared<BadgePathData>> asked = Snapshot();
    for (const Shared<BadgePathData>& entry : asked)
        entry->RemoveBits();
    for (const Shared<BadgePathData>& entry : asked) {
        entry->TryInvoke();
        co_await NextFrame();
        if (entries.size() != asked.size())
            break;
    }
    for (const Shared<BadgePathData>& entry : Snapshot())
        entry->UpdateMarkers();
}

void BadgeManager::OnUpdate() {
    const int32_t second = TruncateToInt(Time::Unscaled());
    // Goes on at most once per whole second: at 12.9 and then 13.1, the stored 12 gives way to 13
    // and the queue is taken.
    if (std::exchange(lastTime, second) == second || listInstanceCheck.empty())
        return;
    // Counted beforehand, because the exchange below empties the list and arguments are evaluated
    // in no fixed order. Keys queued from then on wait for a later second.
    const auto count = static_cast<int32_t>(listInstanceCheck.size());
    StartTask(CoroutineAgent::OnNextFrame(
        count, [this, keys = std::exchange(listInstanceCheck, {})](int32_t index) { instanceCheck(keys[index]); }));
}

void BadgeManager::instanceCheck(std::string_view key) {
    if (const Shared<BadgePathData> entry = FindEntry(key)) {
        entry->RemoveBits();
        entry->TryInvoke();
        entry->UpdateMarkers();
    }
}
