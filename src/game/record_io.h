// Byte streams that the document readers and writers work on: a file (game/record_file.h) or,
// for tests and fuzzing, memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TRecordSource {
 public:
  virtual ~TRecordSource() = default;
  // Reads up to `size` bytes; fewer only at the end of the data or after an error.
  virtual std::size_t Read(std::uint8_t* to, std::size_t size) = 0;
  // Bytes read so far, and the size of the whole data.
  virtual std::uint64_t Position() const = 0;
  virtual std::uint64_t Size() const = 0;
  // 0, or the error number of a failed read (util/io_error.h).
  virtual std::int16_t Error() const = 0;

  bool AtEnd() const { return Position() >= Size(); }
};

class TRecordSink {
 public:
  virtual ~TRecordSink() = default;
  // Appends the bytes; false when they could not all be written (Error tells why).
  virtual bool Write(const std::uint8_t* from, std::size_t size) = 0;
  // 0, or the error number of a failed write.
  virtual std::int16_t Error() const = 0;
};

class TMemorySource final : public TRecordSource {
 public:
  explicit TMemorySource(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t Read(std::uint8_t* to, std::size_t size) override;
  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return data_.size(); }
  std::int16_t Error() const override { return 0; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

class TMemorySink final : public TRecordSink {
 public:
  bool Write(const std::uint8_t* from, std::size_t size) override;
  std::int16_t Error() const override { return 0; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};
