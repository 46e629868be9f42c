/*
 * Calculates the texts that start with "=". There is no syntax tree: each method reads one level
 * of operators from the front of _rest, calls the next tighter level for its operands and returns
 * the finished value. Operands are therefore evaluated as they are read, even where the result
 * does not need them. Names go to the caller's lookUp, and errors are raised on the source value.
 */
#include "engine/content/expression.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace cr {
namespace {

// Recursive descent, from the loosest operator to the tightest.
class ExpressionParser {
public:
    // Drops the leading "=" unseen, so the text must not be empty. The parser only refers to the
    // source and to lookUp, and both must outlive it.
    ExpressionParser(const Json& source, const std::function<Json(std::string_view)>& lookUp)
        : _source(source), _lookUp(lookUp), _rest(std::string_view(source.AsString()).substr(1)) {}

    Json Evaluate() {
        Json value = Choice();
        if (!TrimText(_rest).empty()) {
            Expected("an operator");
        }
        return value;
    }

private:
    Json Choice() {
        Json condition = Either();
        if (!Take("?")) {
            return condition;
        }
        // Both branches are read to get past them, so an unknown name fails even in the one that
        // is not chosen.
        const Json yes = Choice();
        Expect(":");
        const Json no = Choice();
        return IsTruthy(condition) ? yes : no;
    }

    Json Either() {
        Json value = Both();
        while (Take("||")) {
            const Json other = Both();
            // Gives the operand and not a bool, so "=$title || 'None'" works as a default.
            value = IsTruthy(value) ? value : other;
        }
        return value;
    }

    Json Both() {
        Json value = Comparison();
        while (Take("&&")) {
            // The new operand stands first so that it is read even when the value is already
            // false; the other way round its text would be left over. Unlike "||" this gives a
            // bool.
            value = IsTruthy(Comparison()) && IsTruthy(value);
        }
        return value;
    }

    Json Comparison() {
        Json left = Sum();
        if (const std::string_view op = TakeAny({"==", "!="}); !op.empty()) {
            const Json right = Sum();
            // Numbers are compared by value, so an integer 2 equals 2.0.
            const bool same = left.IsNumber() && right.IsNumber() ? Number(left) == Number(right) : left == right;
            return same == (op == "==");
        }
        // The longer tokens come first, or "<=" would be taken as "<". There is no loop: "1 < 2 <
        // 3" fails at the second "<".
        if (const std::string_view op = TakeAny({"<=", ">=", "<", ">"}); !op.empty()) {
            const double difference = Number(left) - Number(Sum());
            // Equal sides satisfy just the operators of two characters. For 3 <= 5 the difference
            // is -2, which agrees with '<', so the result is true.
            return difference == 0 ? op.size() == 2 : (difference < 0) == (op[0] == '<');
        }
        return left;
    }

    Json Sum() {
        Json value = Product();
        for (std::string_view op; !(op = TakeAny({"+", "-"})).empty();) {
            const double right = Number(Product());
            value = Result(Number(value) + (op == "+" ? right : -right));
        }
        return value;
    }

    Json Product() {
        Json value = Operand();
        for (std::string_view op; !(op = TakeAny({"*", "/", "%"})).empty();) {
            const double left = Number(value);
            const double right = Number(Operand());
            // fmod keeps the sign of the left side: -7 % 3 is -1.
            value = Result(op == "*" ? left * right : op == "/" ? left / right : std::fmod(left, right));
        }
        return value;
    }

    Json Operand() {
        if (Take("-")) {
            return Result(-Number(Operand()));
        }
        if (Take("!")) {
            return !IsTruthy(Operand());
        }
        if (Take("(")) {
            Json value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            // Spaces inside the quotes are kept. Without a closing quote this takes all that is
            // left, and the Expect below fails.
            const std::string text(Advance(_rest.find('\'')));
            Expect("'");
            return text;
        }
        if (Take("$")) {
            return _lookUp(Word());
        }
        // Word does not skip spaces; the failed Takes above have done so. What is not a number
        // must be a function's name.
        const std::string_view word = Word();
        const std::optional<double> number = ParseNumber<double>(word);
        return Result(number ? *number : Call(word));
    }

    double Call(std::string_view function) {
        if (!Take("(")) {
            Expected("a value");
        }
        const double x = Number(Choice());
        // A single argument stands for both, so min(x) is x.
        const double y = Take(",") ? Number(Choice()) : x;
        Expect(")");
        // Angles are in degrees: sin(90) is 1.
        const double radians = x * std::numbers::pi / 180;
        const std::pair<std::string_view, double> results[] = {{"min", std::min(x, y)},    {"max", std::max(x, y)},
                                                               {"abs", std::abs(x)},       {"floor", std::floor(x)},
                                                               {"sin", std::sin(radians)}, {"cos", std::cos(radians)}};
        for (const auto& [name, result] : results) {
            if (name == function) {
                return result;
            }
        }
        _source.Fail(Format("unknown function \"{0}\"", function));
    }

    static Json Result(double value) {
        // Whole results become integers: 6/2 gives 3, 5/2 gives 2.5. Below 1e15 a double holds
        // whole numbers exactly and the cast cannot overflow; larger ones stay doubles.
        return value == std::floor(value) && std::abs(value) < 1e15 ? Json(static_cast<int64_t>(value)) : Json(value);
    }
    // Works on a copy that has the expression's place, so that a value that is no number is
    // reported there and not where it was defined.
    double Number(Json value) const { return value.PlacedLike(_source).AsNumber(); }

    std::string_view Advance(size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        // The count can be npos, so the length really taken is removed.
        _rest.remove_prefix(taken.size());
        return taken;
    }
    std::string_view Word() {
        const auto isPart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        return Advance(std::ranges::find_if_not(_rest, isPart) - _rest.begin());
    }
    std::string_view TakeAny(std::initializer_list<std::string_view> tokens) {
        // Leading spaces go even when no token fits. The first fitting token in the list wins, and
        // an empty view means none.
        _rest = TrimText(_rest);
        const auto found = std::ranges::find_if(tokens, [&](auto token) { return _rest.starts_with(token); });
        return Advance(found == tokens.end() ? 0 : found->size());
    }
    bool Take(std::string_view token) { return !TakeAny({token}).empty(); }
    void Expect(std::string_view token) {
        if (!Take(token)) {
            Expected(token);
        }
    }
    [[noreturn]] void Expected(std::string_view what) const {
        _source.Fail(Format("expected {0} before \"{1}\" in \"{2}\"", what, _rest, _source.AsString()));
    }

    const Json& _source;
    const std::function<Json(std::string_view)>& _lookUp;
    std::string_view _rest;
};

}  // namespace

bool IsTruthy(const Json& value) {
    // False are 0, null, false and the empty text. An empty list or object counts as true, as does
    // the text "0".
    return value.IsNumber() ? value.AsNumber() != 0 : !value.IsNull() && value != Json(false) && value != Json("");
}

std::string AsPlainText(const Json& value) {
    // Texts go in without the quotes that Dump would put around them, and null adds nothing.
    return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
}

Json EvaluateExpression(const Json& source, const std::function<Json(std::string_view)>& lookUp) {
    return ExpressionParser(source, lookUp).Evaluate();
}

}  // namespace cr
