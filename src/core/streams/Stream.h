#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A source or sink of bytes. What a kind of stream does not override throws NotSupportedError.
class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const { return false; }
    virtual bool CanSeek() const { return false; }
    virtual bool CanWrite() const { return false; }

    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;
    void SetPosition(int64_t position) { Seek(position); }
    virtual void Seek(int64_t /*position*/) { throw NotSupportedError("The stream can't seek"); }
    virtual void SetLength(int64_t /*length*/) { throw NotSupportedError("The stream's length can't be set"); }

    /// Gives how many bytes were read; 0 only at the end.
    virtual size_t Read(std::span<uint8_t> /*buffer*/) { throw NotSupportedError("The stream can't be read"); }
    virtual void Write(std::span<const uint8_t> /*bytes*/) { throw NotSupportedError("The stream can't be written"); }
    virtual void Flush() {}
    /// Must be called on a stream that was written to; a destructor can't report a failure, so it writes nothing.
    virtual void Close() {}
};
