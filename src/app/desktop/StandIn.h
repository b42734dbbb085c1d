#pragma once

#include "engine/Prelude.h"
#include "engine/os/java/JavaPeer.h"

#include <thread>

// What the desktop's stand-ins for the phone's Java classes have in common. See docs/platform.md.

/// An object whose members `define` supplies.
JavaObject MakeJavaObject(std::string className, const std::function<void(JavaPeer&)>& define);
/// An object that only holds fields.
JavaObject MakeJavaRecord(std::initializer_list<std::pair<std::string, JavaValue>> fields);

/// Calls a listener on another thread, as the plug-ins do. It waits for that thread, which keeps runs repeatable and
/// costs little, since a listener only queues what it hears.
void AnswerFromJavaThread(const JavaObject& listener, std::string_view method, const auto&... arguments) {
    std::thread([&] { Guarded([&] { listener.Call(method, arguments...); }); }).join();
}

/// A made-up id that stays the same for this data folder and purpose.
std::string DerivedDeviceId(std::string_view purpose);

/// Notes what a phone would have sent to an outside service, as a line of the file at ReportsPath().
void RecordReport(std::string_view service, std::string_view report);
std::string ReportsPath();

/// android.os.Bundle.
class JavaBundle : public JavaPeer {
public:
    JavaBundle();

    /// "key=value" for each entry, in the order of putting.
    std::string ToString() const { return Strings::Join(entries, " "); }

private:
    template <class T>
    void DefinePut(std::string method);

    std::vector<std::string> entries;
};

/// A java.lang.String[], as java.lang.reflect.Array makes it.
struct JavaStringArray : JavaPeer {
    explicit JavaStringArray(size_t length) : JavaPeer("[Ljava.lang.String;"), texts(length) {}

    std::vector<std::string> texts;
};
