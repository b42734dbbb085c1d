/*
 * Converts bytes to Base64 characters and back, as streams wrapped round another stream. The
 * writers push each result through Emit, which gathers a buffer and hands it on when it is full,
 * on Flush or on Close; the reader decodes straight into its caller's buffer. A group may be split
 * over several calls, since encoder and decoder keep their place and left-over bits in fields. An
 * encoding has to end with Close, because only then are the last bits and the padding written.
 */
#include "core/streams/Base64.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr int kPad = 64;
constexpr std::string_view kSkipped = "\t\n\r =";
constexpr uint8_t InvalidBase64Value = 255;

constexpr std::array<uint8_t, 256> Base64DecodeMap = [] {
    std::array<uint8_t, 256> map{};
    map.fill(InvalidBase64Value);
    // Stops short of '=', the character at index 64, so padding stays invalid in the map and Take
    // skips it through kSkipped.
    for (uint8_t value = 0; value < kPad; ++value)
        map[static_cast<uint8_t>(kAlphabet[value])] = value;
    return map;
}();

} // namespace

std::optional<uint8_t> Base64Decode::Take(uint8_t character) {
    const uint8_t value = Base64DecodeMap[character];
    if (value == InvalidBase64Value) {
        if (kSkipped.find(static_cast<char>(character)) == std::string_view::npos)
            throw FormatError("Invalid Character");
        return std::nullopt;
    }
    // The first character of a group only stores its six bits; each later one completes a byte.
    // With 'T' (19) and 'W' (22), 19 << 2 is 76, and 76 | 22 >> 4 gives 77, 'M'. After the fourth,
    // the shift by 8 leaves m_Value at 0 for the next group.
    const int position = std::exchange(m_Pos, (m_Pos + 1) % 4);
    const uint8_t carried = std::exchange(m_Value, value << (2 * position + 2));
    return position == 0 ? std::nullopt : std::optional<uint8_t>(carried | value >> (6 - 2 * position));
}

void WritingAdapter::Emit(uint8_t byte) {
    ++m_Length;
    m_Buffer.push_back(byte);
    if (m_Buffer.size() == defaultBufferSize)
        Drain();
}

void WritingAdapter::Drain() {
    if (!m_Buffer.empty())
        m_Stream->Write(m_Buffer);
    m_Buffer.clear();
}

void WritingAdapter::Flush() {
    Drain();
    Adapter::Flush();
}

void WritingAdapter::Close() {
    Drain();
    Adapter::Close();
}

Base64EncodeStream::Base64EncodeStream(std::unique_ptr<Stream> stream, int32_t lineLength)
    : WritingAdapter(std::move(stream)), m_LineLength(std::min(lineLength, defaultMaxLineLength)) {}

void Base64EncodeStream::Write(std::span<const uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (m_Padding == 0)
            BreakLineIfFull(bytes.size() - i < 3);
        Encode(bytes[i]);
    }
}

// A group that this write leaves unfinished moves to a new line even where it would just have fitted.
void Base64EncodeStream::BreakLineIfFull(bool beforeShortGroup) {
    // With a limit of 80 and 76 characters on the line, a full group needs 80 and stays, while a
    // short one needs 81 and moves.
    const int64_t needed = m_CurrentLineLength + sizeOfBase64EncodedChar + (beforeShortGroup ? 1 : 0);
    if (m_LineLength == kNoLineBreaks || needed <= m_LineLength)
        return;
    Emit('\r');
    Emit('\n');
    m_CurrentLineLength = 0;
}

void Base64EncodeStream::Encode(uint8_t byte) {
    // m_Padding runs 2, 1, 0 through a group, so the shift is 2, 4, 6. For "Man", 77 gives 19
    // ('T') and keeps 16; 97 gives 16 | 6 = 22 ('W') and keeps 4; 110 gives 4 | 1 = 5 ('F'), then
    // its low six bits, 46 ('u').
    m_Padding = (m_Padding + 2) % 3;
    const int leftOver = 6 - 2 * m_Padding;
    EmitCharacter(m_LastBits | byte >> leftOver);
    m_LastBits = byte << (6 - leftOver) & 0x3F;
    if (m_Padding == 0)
        EmitCharacter(std::exchange(m_LastBits, 0));
}

void Base64EncodeStream::EmitCharacter(int value) {
    Emit(kAlphabet[value]);
    ++m_CurrentLineLength;
}

void Base64EncodeStream::Close() {
    // A lone 'M' has written 'T' and kept 16, so this adds 'Q' and the loop two pads: "TQ==".
    if (m_Padding > 0)
        EmitCharacter(std::exchange(m_LastBits, 0));
    for (; m_Padding > 0; --m_Padding)
        EmitCharacter(kPad);
    WritingAdapter::Close();
}

void Base64DecodeStream::Write(std::span<const uint8_t> text) {
    for (const uint8_t character : text)
        if (const auto byte = decoder.Take(character))
            Emit(*byte);
}

// Decodes in place. A chunk may hold nothing but line breaks, which must not look like the end.
size_t Base64DecodeReadStream::Read(std::span<uint8_t> buffer) {
    size_t decoded = 0;
    for (size_t read; decoded == 0 && (read = m_Stream->Read(buffer)) > 0;) {
        // A character yields at most one byte, so the write index never overtakes the character
        // being read.
        for (const uint8_t character : buffer.first(read)) {
            if (const auto byte = decoder.Take(character)) {
                buffer[decoded++] = *byte;
                ++m_Length;
            }
        }
    }
    return decoded;
}

namespace {

class TextSink final : public Stream {
public:
    explicit TextSink(std::string& text) : text(text) {}

    bool CanWrite() const override { return true; }
    int64_t Length() const override { return std::ssize(text); }
    int64_t Position() const override { return Length(); }
    void Write(std::span<const uint8_t> bytes) override { text.append(bytes.begin(), bytes.end()); }

private:
    std::string& text;
};

template <class Converter>
std::string Convert(std::string_view input, auto... options) {
    std::string output;
    Converter converter(std::make_unique<TextSink>(output), options...);
    converter.Write({reinterpret_cast<const uint8_t*>(input.data()), input.size()});
    // The output is complete only after this, which writes the padding and whatever the buffer
    // still holds.
    converter.Close();
    return output;
}

} // namespace

std::string Encode(std::string_view bytes) {
    return Convert<Base64EncodeStream>(bytes, Base64EncodeStream::kNoLineBreaks);
}

std::string Decode(std::string_view text) {
    return Convert<Base64DecodeStream>(text);
}

} // namespace Base64
