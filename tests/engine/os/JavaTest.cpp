/*
 * Exercises the calls between C++ and Java with classes written in C++. A peer keeps its methods
 * by name, and a global registers the class test.Counter, so the calls find their target by text
 * and convert arguments and results on the way. Messages to scene objects take another path: they
 * are queued and handed over when the loop steps.
 */
#include "engine/os/java/JavaPeer.h"
#include "engine/time/Loop.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

// The methods capture this, so a counter must stay where it was built; the constructor below
// therefore makes it in shared ownership.
struct Counter : JavaPeer {
    explicit Counter(int32_t start) : JavaPeer("test.Counter"), count(start) {
        Define("add", [this](int32_t amount) { return count += amount; });
        // The optional label lets a caller pass null, which is then reported as "none".
        Define("report", [this](JavaObject listener, std::optional<std::string> label) {
            listener.Call("OnCount", label.value_or("none"), count);
        });
    }

    int32_t count;
};

const JavaStandIn kCounter("test.Counter", [](JavaPeer& type) {
    type.DefineField("NAME", "counter");
    type.Define(std::string(JavaClass::kConstructor),
                [](int32_t start) { return JavaObject(std::make_shared<Counter>(start)); });
    type.Define("peek", [](JavaObject counter) { return counter.As<Counter>().count; });
});

// Receives messages by name, for which OnAnswer has to be listed among the reflected operations.
class JavaReceiver : public Component {
public:
    void OnAnswer(std::string text) { answers.push_back(std::move(text)); }

    std::vector<std::string> answers;

    REFLECT(JavaReceiver, Component, OPERATIONS(OnAnswer));
};
DEFINE_TYPE(JavaReceiver);

TEST(Java, CallsClassesObjectsAndListeners) {
    const JavaClass type("test.Counter");
    const JavaObject counter = type.New(40);
    EXPECT_EQ(counter.Call<int32_t>("add", 2), 42);
    // The method returns a 32-bit count, which may be read as a wider integer.
    EXPECT_EQ(type.Call<int64_t>("peek", counter), 42);
    EXPECT_EQ(type.Get<std::string>("NAME"), "counter");

    std::string heard;
    const auto listener = std::make_shared<JavaPeer>("test.Counter$Listener");
    listener->Define("OnCount",
                     [&](const std::string& label, int32_t count) { heard += label + std::to_string(count); });
    counter.Call("report", JavaObject(listener), "sum");
    counter.Call("report", JavaObject(listener), nullptr);
    EXPECT_EQ(heard, "sum42none42");
}

TEST(Java, AWrongCallThrows) {
    const JavaClass type("test.Counter");
    const JavaObject counter = type.New(0);
    EXPECT_THROW(JavaClass("test.Absent"), JavaException);
    EXPECT_THROW(counter.Call("absent"), JavaException);
    EXPECT_THROW(counter.Call("add"), JavaException);
    EXPECT_THROW(counter.Call("add", "1"), JavaException);
    // The number does not fit into 32 bits and must be refused, not cut down.
    EXPECT_THROW(counter.Call("add", int64_t{1} << 40), JavaException);
    EXPECT_THROW(counter.Call("report", nullptr, ""), JavaException);
    EXPECT_THROW(type.Call("peek", type), JavaException);
    EXPECT_THROW(type.Get<bool>("NAME"), JavaException);
}

TEST(Java, MessagesFromAnyThreadArriveInALaterFrame) {
    const Ref<JavaReceiver> receiver = SceneObject::Create("Bridge")->AddComponent<JavaReceiver>();
    Java::SendMessage("Bridge", "OnAnswer", "0");
    // Joining the thread at once fixes the order, so "1" is surely queued after "0".
    std::thread(Java::SendMessage, "Bridge", "OnAnswer", "1").join();
    Java::SendMessage("Nobody", "OnAnswer", "2");
    EXPECT_TRUE(receiver->answers.empty());

    // Set up after the sends, because the message without a receiver is logged on delivery and not
    // when it is sent.
    const ExpectLog expected("Nobody.OnAnswer");
    Loop::Step();
    EXPECT_THAT(receiver->answers, testing::ElementsAre("0", "1"));
}

} // namespace
