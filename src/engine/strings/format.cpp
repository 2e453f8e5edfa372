/*
 * Writes numbers and fills patterns by working on decimal digits. formatTextWith finds the
 * placeholders, fillPlaceholder picks the argument, and the argument's toString passes a number on
 * to writeNumber. That turns the value into a Decimal and the format into a NumberStyle, and write
 * joins the two with the culture's marks. A number without a format goes through writeShortest
 * instead, which chooses between plain and exponent notation.
 */
#include "engine/strings/format.h"

#include "engine/strings/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tidelark {
namespace {

/// A number as decimal digits. Rounding these, and not the binary value, makes 1.005 read as 1.01.
struct Decimal {
    bool negative = false;
    /// Without trailing zeros, so empty for zero.
    std::string digits;
    /// How many digits stand before the decimal mark; negative below 0.1.
    int point = 0;

    template <class Number>
    explicit Decimal(Number value) : negative(value < 0) {
        // The digits 12 with point 4 are 1200. An integer gets there from its text, with the minus
        // sign cut off by the substr.
        if constexpr (std::integral<Number>) {
            digits = std::to_string(value).substr(negative);
            point = int(digits.size());
        } else {
            char buffer[32];
            // to_chars gives the fewest digits that read back as the same value. 0.05 becomes
            // "5e-02", so the digits are "5" and the point is -2 + 1 = -1.
            const std::string_view text(
                buffer, std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr);
            const std::size_t exponent = text.find('e');
            digits = replaceAll(text.substr(0, exponent), ".", "");
            point = parseInt(text.substr(exponent + 1)).value() + 1;
        }
        dropTrailing('0');
    }

    int size() const { return int(digits.size()); }
    char digitAt(int index) const { return index >= 0 && index < size() ? digits[std::size_t(index)] : '0'; }
    // When nothing but that digit is left, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // so the whole text is erased.
    void dropTrailing(char digit) { digits.erase(digits.find_last_not_of(digit) + 1); }

    void round(int decimals) {
        // The index of the first digit to go. 1.005 at two decimals has point 1, so kept is 3; the
        // digit there is 5, and "100" becomes "101", read as 1.01.
        const int kept = point + decimals;
        const bool up = digitAt(kept) >= '5';
        digits.resize(std::size_t(std::clamp(kept, 0, size())));
        // Nines at the end would carry when rounding up, so they are dropped and the digit before
        // them is raised instead. It is never a nine, so one step is enough.
        dropTrailing(up ? '9' : '0');
        if (!up) return;
        // The carry ran past the first digit, or no digit was kept. 9.99 at one decimal leaves
        // nothing of "99", so the digits become "1" and the point moves from 1 to 2, which reads
        // as 10.
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }
};

struct NumberStyle {
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix, suffix;
};

std::string write(Decimal number, const NumberStyle& style, const Culture& culture) {
    // Moving the point multiplies by 100 without a binary error. It comes before rounding, so that
    // the decimals count in the percentage: 0.125 at one decimal is 12.5.
    if (style.percent) number.point += 2;
    number.round(style.maxDecimals);
    // A number rounded away to nothing loses its sign, so -0.001 at two decimals is "0.00". Its
    // point is reset too, since a negative one would ask for extra decimals below.
    if (number.digits.empty()) number = Decimal(0);
    const int integerDigits = std::max(number.digits.empty() ? 0 : number.point, style.minIntegerDigits);
    const int decimals = std::max(number.size() - number.point, style.minDecimals);

    std::string text = number.negative ? "-" : "";
    text += style.prefix;
    for (int place = integerDigits; place > 0; --place) {
        // Places beyond the digits read as zero through digitAt, which pads 7 to "07" for the
        // picture "00".
        text += number.digitAt(number.point - place);
        // The place counts down to the units, so a separator follows places 7 and 4 of 1234567.
        if (style.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
    }
    if (decimals > 0) text += culture.decimalSeparator;
    for (int place = 0; place < decimals; ++place) text += number.digitAt(number.point + place);
    return text.append(style.suffix);
}

std::string writeShortest(Decimal number, int plainDigits, const Culture& culture) {
    // More decimals than this function can ask for, so write never rounds here.
    const NumberStyle allDigits{.maxDecimals = 30};
    const int exponent = number.point - 1;
    // 0.0001 stays plain and 0.00001 becomes "1E-05". At the top, a float of 1e7 turns into
    // "1E+07", while 16777216 stays plain because it needs all of its eight digits. An integer has
    // at most 19 digits and is under its limit of 20.
    if (exponent > -5 && exponent < std::max(plainDigits, number.size())) return write(number, allDigits, culture);
    number.point = 1;
    return fmt::format("{}E{:+03}", write(number, allDigits, culture), exponent);
}

/// A picture of the number, such as "#,##0.0#" or "x0".
NumberStyle pictureStyle(std::string_view format) {
    const std::size_t first = format.find_first_of("#0"), last = format.find_last_of("#0");
    if (first == format.npos) throw FormatError(fmt::format("\"{}\" is not a number format.", format));
    // A picture such as ".00" starts at its decimal point, which would otherwise end up in the
    // prefix.
    const std::size_t start = first > 0 && format[first - 1] == '.' ? first - 1 : first;
    const std::string_view picture = format.substr(start, last + 1 - start);
    const std::string_view integer = picture.substr(0, picture.find('.'));
    // Without a decimal point the start is held at the picture's end, which gives an empty
    // fraction instead of an out-of-range error.
    const std::string_view fraction = picture.substr(std::min(integer.size() + 1, picture.size()));
    return {.minIntegerDigits = int(std::ranges::count(integer, '0')),
            .minDecimals = int(std::ranges::count(fraction, '0')),
            .maxDecimals = int(fraction.size()),
            .grouped = containsText(integer, ","),
            .percent = containsText(format, "%"),
            .prefix = format.substr(0, start),
            .suffix = format.substr(last + 1)};
}

template <class Number>
std::string writeNumber(Number value, std::string_view format, const Culture& culture) {
    if constexpr (std::floating_point<Number>) {
        // Infinity and NaN have no digits for Decimal to read, so they must leave before it is
        // built.
        if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    const Decimal number(value);
    if (format.empty() || format == "R" || format == "G")
        return writeShortest(number, std::integral<Number> ? 20 : sizeof(Number) == 4 ? 7 : 15, culture);

    // "N0" and "F" pass this test, and so does "00", but its first character matches no case below
    // and it is read as a picture.
    const bool isLetterAndPrecision = format.size() <= 3 && format.find_first_not_of("0123456789", 1) == format.npos;
    const std::optional<int> precision = parseInt(format.substr(1));
    const int decimals = precision.value_or(2);
    // Setting this bit makes an ASCII capital small, so "F2" and "f2" are the same. Only
    // hexadecimal looks at the case again, for its digits.
    switch (isLetterAndPrecision ? format[0] | 0x20 : 0) {
    case 'f': return write(number, {1, decimals, decimals}, culture);
    case 'n': return write(number, {1, decimals, decimals, true}, culture);
    case 'p': return write(number, {1, decimals, decimals, true, true, {}, culture.percentSuffix}, culture);
    case 'd': return write(number, {std::max(precision.value_or(1), 1)}, culture);
    case 'x':
        if constexpr (std::integral<Number>) {
            // A negative value shows its 64-bit two's complement, so -1 gives sixteen f's. A value
            // that is not an integer falls through to the picture.
            const std::string digits = fmt::format("{:0{}x}", std::uint64_t(value), precision.value_or(1));
            return format[0] == 'X' ? toUpper(digits) : digits;
        }
        [[fallthrough]];
    default: return write(number, pictureStyle(format), culture);
    }
}

std::string fillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments,
                            const Culture& culture) {
    const std::size_t colon = placeholder.find(':');
    // Text that is no number gives -1, which as a size_t is larger than any argument count. The
    // one check below thus catches it along with negative and too large indexes.
    const auto index = std::size_t(parseInt(placeholder.substr(0, colon)).value_or(-1));
    if (index >= arguments.size()) throw FormatError(fmt::format("There is no argument for {{{}}}.", placeholder));
    return arguments[index].toString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1), culture);
}

} // namespace

std::string FormatArgument::toString(std::string_view format, const Culture& culture) const {
    return std::visit(
        [&]<class Value>(const Value& value) {
            // A text ignores its format, and so does a bool, which is stored as text.
            if constexpr (std::same_as<Value, std::string>) return value;
            else return writeNumber(value, format, culture);
        },
        _value);
}

std::string formatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments,
                           const Culture& culture) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character != '{' && character != '}') {
            // Going byte by byte is enough, because no byte of a longer UTF-8 character equals a
            // brace.
            text += character;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == character) {
            text += pattern[++i];
        } else {
            const std::size_t end = pattern.find('}', i);
            // A lone closing brace finds itself, and an opening one without a partner finds
            // nothing.
            if (end == i || end == pattern.npos) throw FormatError(fmt::format("Unmatched brace in \"{}\".", pattern));
            text += fillPlaceholder(pattern.substr(i + 1, end - i - 1), arguments, culture);
            i = end;
        }
    }
    return text;
}

} // namespace tidelark
