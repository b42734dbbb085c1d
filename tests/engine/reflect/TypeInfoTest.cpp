#include "engine/Prelude.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

/// Puts the reflected base of Box away from the start of the object.
struct Padding {
    int64_t pad[3] = {};
};

struct Shape {
    int32_t size = 1;
    int32_t side = 2;

    static int32_t Sides() { return 4; }

    RECORD(Shape, FIELDS(size, side), OPERATIONS(Sides));
};

/// Hides the base's `side` with a field and its `size` with a property.
struct Box : Padding, Shape {
    int32_t Size() const { return size * 10; }
    void SetSize(int32_t value) { size = value / 10; }

    int32_t boxSide = 3;

    DERIVED_RECORD(Box, Shape, FIELD_AS(boxSide, "side"), PROPERTY("size", Size, SetSize));
};

struct Crate : Box {
    int32_t lid = 5;

    DERIVED_RECORD(Crate, Box, FIELDS(lid));
};

/// Made only with a size, as a render target is.
struct Target {
    explicit Target(int32_t width) : width(width) {}
    int32_t width;
};

struct Holder {
    int32_t id = 0;
    Shared<Target> target;

    RECORD(Holder, FIELDS(id), OPTIONAL_FIELDS(target));
};

/// Where the member that the search found lives.
void* Place(const BoundMember& found) {
    return found ? found->Address(found.self) : nullptr;
}

} // namespace

TEST(TypeInfo, FindsTheMostDerivedMemberOfANameAndKindAtItsBasesAddress) {
    Crate crate;
    const TypeInfo& type = Crate::StaticType();

    EXPECT_EQ(Place(type.FindMember(&crate, "lid")), &crate.lid);
    // The derived field hides the base's, and the base's is reached at the offset of its base.
    EXPECT_EQ(Place(type.FindMember(&crate, "side")), &crate.boxSide);
    EXPECT_EQ(Place(type.FindMember(&crate, "side", Member::Kind::Field)), &crate.boxSide);
    const BoundMember property = type.FindMember(&crate, "size");
    ASSERT_TRUE(property);
    EXPECT_EQ(property->kind, Member::Kind::Property);
    EXPECT_EQ(*property.Get().As<int32_t>(), 10);
    // Asked for a field, the search goes on past the property to the base.
    const BoundMember field = type.FindMember(&crate, "size", Member::Kind::Field);
    EXPECT_EQ(Place(field), &crate.size);
    EXPECT_EQ(field.self, static_cast<Shape*>(&crate));
    EXPECT_NE(field.self, static_cast<void*>(&crate));

    EXPECT_FALSE(type.FindMember(&crate, "lid", Member::Kind::Operation));
    EXPECT_FALSE(type.FindMember(&crate, "lids"));
    EXPECT_FALSE(type.FindMember(&crate, ""));
    // Without an object only static operations are found.
    EXPECT_FALSE(type.FindMember(nullptr, "lid"));
    const BoundMember sides = type.FindMember(nullptr, "Sides", Member::Kind::Operation);
    ASSERT_TRUE(sides);
    EXPECT_EQ(*sides.Call().As<int32_t>(), 4);
}

TEST(ReflectedShared, OfATypeWithoutABareConstructorIsAFieldThatIsOnlyEverEmptied) {
    Holder holder;
    holder.target = MakeShared<Target>(1080);
    const BoundMember field = Holder::StaticType().FindMember(&holder, "target", Member::Kind::Field);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->optional);
    const ValueType& type = *field->type;
    EXPECT_EQ(type.kind, ValueKind::Nullable);
    EXPECT_EQ(type.count(&holder.target), 1);
    EXPECT_EQ(static_cast<Target*>(type.data(&holder.target))->width, 1080);
    // Nothing can make one, so asking for one leaves the field empty.
    type.reset(&holder.target, 1);
    EXPECT_EQ(type.count(&holder.target), -1);

    holder.target = MakeShared<Target>(1080);
    Json::Read(R"({"id":2,"target":null})", holder);
    EXPECT_EQ(holder.id, 2);
    EXPECT_FALSE(holder.target);
}
