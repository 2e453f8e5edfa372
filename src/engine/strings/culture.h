// How each of the game's languages writes numbers and dates.
#pragma once

#include <string_view>

namespace tidelark {

struct Culture {
    /// The game's code for the language, such as "br".
    std::string_view language;
    /// The standard tag, such as "pt-BR".
    std::string_view name;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
    std::string_view percentSuffix;
    /// For DateTime::format.
    std::string_view shortDatePattern;
    /// What follows a number counted in thousands, millions or billions, with the blank it takes, if any.
    std::string_view thousands = "K", millions = "M", billions = "B";

    /// For text that machines read.
    static const Culture& invariant();
    /// By language code or standard tag; null when it is not one of ours.
    static const Culture* find(std::string_view code);
    /// English until a language is chosen.
    static const Culture& current();
    static void setCurrent(const Culture& culture);
};

} // namespace tidelark
