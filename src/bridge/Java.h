#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

/// Calls to static methods of the app's Java side.
namespace sonarin::java {

/// What can cross to Java and back; `std::monostate` is void. Text is UTF-8.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

/// One call of a static method.
struct Call {
    std::string classPath; ///< As in "com/tamrolab/wrapper/CreativeWrapper".
    std::string method;
    std::vector<Value> arguments;
    Value zero; ///< The zero value of the result's type.

    /// The JNI signature, as in "(Ljava/lang/String;I)V".
    std::string signature() const;

    /// As in "FirebaseWrapper.logScreen(SceneLoading)".
    std::string describe() const;
};

/// Whatever carries the calls out: a JVM, or the desktop's stand-in for one.
class Side {
public:
    virtual ~Side() = default;

    /// The result, which has the type of `call.zero`; none when there is no such method.
    virtual std::optional<Value> invoke(const Call& call) = 0;
};

void setSide(std::unique_ptr<Side> side);

/// Notes the call in the journal and makes it. A missing method gives a logged error and the zero value.
Value invoke(const Call& call);

/// Calls a static method, whose signature follows from the types, as in `call<bool>(wrapper, "isReady", "menu")`.
template <typename Result = void, typename... Arguments>
Result call(std::string classPath, std::string method, const Arguments&... arguments)
{
    Call request{std::move(classPath), std::move(method), {Value(arguments)...}};
    if constexpr (std::is_void_v<Result>) {
        invoke(request);
    } else {
        request.zero.emplace<Result>();
        return std::get<Result>(invoke(request));
    }
}

} // namespace sonarin::java
