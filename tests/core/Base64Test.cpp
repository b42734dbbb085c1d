/*
 * Runs the Base64 stream adapters over a string in memory, cutting the input into chunks that
 * don't match the groups of three bytes or four characters.
 */
#include "core/streams/Base64.h"

#include <gmock/gmock.h>

namespace {

// Writes go to the end of the caller's string whatever the read position, and the string must
// outlive the stream.
class TextStream : public Stream {
public:
    explicit TextStream(std::string& text) : text(text) {}

    int64_t Length() const override { return std::ssize(text); }
    int64_t Position() const override { return static_cast<int64_t>(position); }
    void Write(std::span<const uint8_t> bytes) override { text.append(bytes.begin(), bytes.end()); }
    size_t Read(std::span<uint8_t> buffer) override {
        const size_t count = text.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), position);
        position += count;
        return count;
    }

private:
    std::string& text;
    size_t position = 0;
};

template <class Adapter>
std::string Through(std::string_view input, size_t chunk, auto... options) {
    std::string output;
    Adapter stream(std::make_unique<TextStream>(output), options...);
    for (size_t at = 0; at < input.size(); at += chunk)
        stream.Write({reinterpret_cast<const uint8_t*>(input.data()) + at, std::min(chunk, input.size() - at)});
    // An unfinished group can be written out only now: the five bytes of the longest sample leave
    // two over, which become the padded "//4=".
    stream.Close();
    return output;
}

} // namespace

TEST(Base64, RoundTripsInChunksOfAnySize) {
    for (const auto& [plain, encoded] :
         {std::pair("", ""), {"a", "YQ=="}, {"ab", "YWI="}, {"abc\xFF\xFE", "YWJj//4="}}) {
        for (const size_t chunk : {1, 2, 5}) {
            EXPECT_EQ(Through<Base64::Base64EncodeStream>(plain, chunk, -1), encoded);
            EXPECT_EQ(Through<Base64::Base64DecodeStream>(encoded, chunk), plain);
        }
    }
    EXPECT_THROW(Through<Base64::Base64DecodeStream>("YW*j", 4), Base64::FormatError);
}

// 57 bytes make 76 characters, one full line without a break; 60 make 80, broken after 76. A limit
// of 500 still breaks at 80.
TEST(Base64, BreaksLinesAtTheLimit) {
    EXPECT_EQ(Through<Base64::Base64EncodeStream>(std::string(57, 'x'), 99, 76).size(), 76);
    EXPECT_EQ(Through<Base64::Base64EncodeStream>(std::string(60, 'x'), 99, 76).find("\r\n"), 76);
    EXPECT_EQ(Through<Base64::Base64EncodeStream>(std::string(3000, 'x'), 3000, 500).find("\r\n"), 80);
}

// The six blanks fill several two-byte reads. A Read that returned 0 for them would end the loop
// early and lose the rest of "abc".
TEST(Base64, ReadsOnPastAChunkOfBlanks) {
    std::string text = "YW\r\n\r\n\r\nJj";
    Base64::Base64DecodeReadStream stream(std::make_unique<TextStream>(text));
    std::string decoded;
    std::array<uint8_t, 2> buffer{};
    while (const size_t count = stream.Read(buffer))
        decoded.append(buffer.begin(), buffer.begin() + count);
    EXPECT_EQ(decoded, "abc");
}
