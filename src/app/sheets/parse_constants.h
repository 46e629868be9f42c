#pragma once

namespace cr {

// Separators inside one cell, for converters whose cells hold several values: "Cash:100;Gems:5".
struct ParseConstants {
    static constexpr char ArraySeparator = ';';
    static constexpr char ComplexParameterSeparator = ':';
};

}  // namespace cr
