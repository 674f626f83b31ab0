#pragma once
// The second data line of a goods entry: the goods' effect value written
// through the printf format of its record ("explanationData2", for example
// "%.2f%%"). The format comes from a data file, so a text is used as a format
// only when it holds exactly one floating-point conversion (flags, a width and
// a precision of up to three digits, "l" allowed) beside any number of "%%";
// anything else is shown as written. Either way the line is at most 127 bytes,
// shortened at a character boundary.

#include <cstddef>
#include <string>
#include <string_view>

class EffectValueFormat {
public:
    static constexpr std::size_t kMaxBytes = 127;

    EffectValueFormat() = default;
    // A refused format writes one log line naming `where` (file and record).
    EffectValueFormat(std::string text, const std::string& where);

    bool isFormat() const { return isFormat_; }
    std::string apply(double value) const;

    static bool isSingleFloatFormat(std::string_view text);

private:
    std::string text_;
    bool isFormat_ = false;
};

// The longest start of `text` of at most `maxBytes` bytes that does not end
// inside a UTF-8 sequence.
std::string shortenUtf8(std::string_view text, std::size_t maxBytes);
