#pragma once

#include "core/streams/Stream.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Base64 (RFC 4648) in constant memory. Each stream owns its inner one, and closes it with itself.
namespace Base64 {

/// "Invalid Character". What was decoded before it stays decoded.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// For what fits in memory: with padding, and no line breaks.
std::string Encode(std::string_view bytes);
/// Throws FormatError.
std::string Decode(std::string_view text);

/// Turns characters into bytes, one at a time. Blanks and padding are skipped wherever they stand.
class Base64Decode {
public:
    std::optional<uint8_t> Take(uint8_t character);

private:
    uint8_t m_Value = 0;
    /// Within the group of four characters.
    uint8_t m_Pos = 0;
};

class Adapter : public Stream {
public:
    explicit Adapter(std::unique_ptr<Stream> stream) : m_Stream(std::move(stream)) {}

    /// How many bytes this stream has produced.
    int64_t Length() const override { return m_Length; }
    int64_t Position() const override { return m_Stream->Position(); }
    void Flush() override { m_Stream->Flush(); }
    void Close() override { m_Stream->Close(); }

protected:
    std::unique_ptr<Stream> m_Stream;
    int64_t m_Length = 0;
};

class WritingAdapter : public Adapter {
public:
    static constexpr size_t defaultBufferSize = 1024;

    using Adapter::Adapter;

    bool CanWrite() const override { return true; }
    void Flush() override;
    void Close() override;

protected:
    void Emit(uint8_t byte);

private:
    void Drain();

    std::vector<uint8_t> m_Buffer;
};

class Base64EncodeStream final : public WritingAdapter {
public:
    static constexpr int32_t sizeOfBase64EncodedChar = 4;
    static constexpr int32_t defaultMaxLineLength = 80;
    static constexpr int32_t kNoLineBreaks = -1;

    Base64EncodeStream(std::unique_ptr<Stream> stream, int32_t lineLength);

    void Write(std::span<const uint8_t> bytes) override;
    void Close() override;

private:
    void BreakLineIfFull(bool beforeShortGroup);
    void Encode(uint8_t byte);
    void EmitCharacter(int value);

    int32_t m_LineLength;
    int64_t m_CurrentLineLength = 0;
    /// How many bytes the group under way still lacks, and the bits of it that no character holds yet.
    int32_t m_Padding = 0;
    uint8_t m_LastBits = 0;
};

class Base64DecodeStream final : public WritingAdapter {
public:
    using WritingAdapter::WritingAdapter;

    void Write(std::span<const uint8_t> text) override;

private:
    Base64Decode decoder;
};

class Base64DecodeReadStream final : public Adapter {
public:
    using Adapter::Adapter;

    bool CanRead() const override { return true; }
    size_t Read(std::span<uint8_t> buffer) override;

private:
    Base64Decode decoder;
};

} // namespace Base64
