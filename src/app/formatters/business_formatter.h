#pragma once

#include <string>

namespace cr {

// A business's name with its postfix, in gold or plain. An empty postfix leaves the name as it is.
class BusinessFormatter {
public:
    static std::string AppendBusinessPostfix(const std::string& name, const std::string& postfix) {
        return postfix.empty() ? name : name + " <color=#FFBF1C>" + postfix + "</color>";
    }
    static std::string AppendBusinessPostfixNoColor(const std::string& name, const std::string& postfix) {
        return postfix.empty() ? name : name + " " + postfix;
    }
};

}  // namespace cr
