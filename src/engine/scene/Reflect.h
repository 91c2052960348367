/*
 * Turns the member names listed in a component's .cpp file into tables of accessors that work on
 * text and messages. ENGINE_COMPONENT registers the class during static initialisation: Register
 * fills in the ComponentType of T, then runs the describing body, whose macros expand to Field and
 * Handler calls on the builder. Each call stores a captureless lambda under the member's name. The
 * lambda later casts the Component back to T and binds, parses or calls, with the Bind and
 * ArgumentAs helpers doing the conversion.
 */
#pragma once

#include <algorithm>

#include "engine/base/DataError.h"
#include "engine/scene/Object.h"
#include "engine/scene/Values.h"

/// Makes a component class known to layouts and named messages. It stands in the class's .cpp file:
///
///     ENGINE_COMPONENT(MailScreen, Screen) {
///         ENGINE_FIELDS(m_lblCount, m_list);
///         ENGINE_HANDLERS(OnClickGetAll, OnPopupOK);
///     }
///
/// The members named must be public, and those of the base class are inherited. A field is a Ref, a vector
/// or array of Refs, an Event, or any value that Values.h reads. A handler takes nothing, or one int, enum,
/// bool, std::string or Vec2.
#define ENGINE_COMPONENT(Class, Base)                                                                        \
    static void Describe##Class(::engine::TypeBuilder<Class> type);                                          \
    [[maybe_unused]] static const bool k##Class##IsRegistered =                                              \
        ::engine::TypeBuilder<Class>::Register<Base>(#Class, Describe##Class);                               \
    static void Describe##Class([[maybe_unused]] ::engine::TypeBuilder<Class> type)

#define ENGINE_FIELDS(...) ENGINE_FOR_EACH(Field, __VA_ARGS__)
#define ENGINE_HANDLERS(...) ENGINE_FOR_EACH(Handler, __VA_ARGS__)

// Calls type.<kind><&Class::member>("member") for each of up to 64 members.
#define ENGINE_FOR_EACH(kind, ...) ENGINE_SCAN64(ENGINE_MEMBER(kind, __VA_ARGS__, ))
// Emits the call for the first member and leaves the rest for a later scan, since a macro cannot
// expand inside itself. For members a and b the arguments are (Field, a, b, ), then (Field, b, );
// after b nothing is left and __VA_OPT__ ends the chain. The expansion uses the name "type", so it
// works only where a builder of that name is in scope.
#define ENGINE_MEMBER(kind, member, ...)                                                                     \
    type.kind<&decltype(type)::Class::member>(#member)                                                       \
        __VA_OPT__(; ENGINE_MEMBER_AGAIN ENGINE_PARENTHESES(kind, __VA_ARGS__))
#define ENGINE_MEMBER_AGAIN() ENGINE_MEMBER
// Kept apart from ENGINE_MEMBER_AGAIN so that the call forms only on the next scan.
#define ENGINE_PARENTHESES ()
// The nested scans do nothing but expand their argument again, and each pass releases one more
// deferred member.
#define ENGINE_SCAN64(...) ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(__VA_ARGS__))))
#define ENGINE_SCAN16(...) ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(__VA_ARGS__))))
#define ENGINE_SCAN4(...) ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(__VA_ARGS__)))
#define ENGINE_SCAN(...) __VA_ARGS__

namespace engine {
namespace detail {

// False means that the target yielded no T, in which case the field is now empty.
template <typename T>
bool Bind(Ref<T>& field, Object& target, std::optional<size_t>) {
    if constexpr (std::is_same_v<T, Object>)
        field = target;
    else
        field = target.Get<T>();
    return static_cast<bool>(field);
}

template <typename T>
bool Bind(std::vector<Ref<T>>& list, Object& target, std::optional<size_t> index) {
    // Without an index the target is appended. Index 3 in a list of one grows it to four and
    // leaves elements 1 and 2 empty. The list grows before the binding, so a target without a T
    // still leaves an empty element.
    const size_t place = index.value_or(list.size());
    list.resize(std::max(list.size(), place + 1));
    return Bind(list[place], target, {});
}

template <typename T, size_t count>
bool Bind(std::array<Ref<T>, count>& list, Object& target, std::optional<size_t> index) {
    // Without an index the first empty element is taken, which includes one whose target was
    // destroyed, as Refs compare by Get(). In a full array the search gives count, so the check
    // below throws.
    const size_t place = index.value_or(std::ranges::find(list, Ref<T>()) - list.begin());
    if (place >= count)
        throw DataError("the array has no such element");
    return Bind(list[place], target, {});
}

template <typename T>
T ArgumentAs(const Argument& argument) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ArgumentAs<int>(argument));
    } else {
        // The type must match exactly: an int sent to a handler that takes a bool throws, while an
        // enum is read as an int above.
        if (const T* value = std::get_if<T>(&argument))
            return *value;
        throw DataError("the message's argument does not fit its handler");
    }
}

// Declared for use in decltype alone, to deduce a member function's parameter: one that takes
// const std::string& gives std::string.
template <typename Result, typename Class, typename Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <typename Result, typename Class, typename Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

} // namespace detail

template <typename T>
class TypeBuilder {
public:
    using Class = T;

    template <typename Base>
    static bool Register(std::string_view name, void (*describe)(TypeBuilder)) {
        static_assert(std::is_base_of_v<Base, T>);
        ComponentType& type = TypeOf<T>();
        type.name = name;
        // Only the address is stored, so the base class may be registered later, from another .cpp
        // file.
        type.base = &TypeOf<Base>();
        // An abstract class gets no addTo, but can still serve as a base.
        if constexpr (std::is_default_constructible_v<T>)
            type.addTo = [](Object& object) -> Component& { return object.Add<T>(); };
        describe({});
        ComponentType::Register(type);
        // The result exists so that the initialiser of a static variable can make this call.
        return true;
    }

    template <auto member>
    void Field(const char* name) const {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
        FieldAccess& access = TypeOf<T>().fields[name];
        // The first kind that fits wins: an Event, then whatever a Bind overload accepts, and text
        // parsing for the rest.
        if constexpr (std::is_same_v<Value, Event>)
            access.event = [](Component& self) -> Event& { return Self(self).*member; };
        else if constexpr (requires(Value value, Object target) {
                               detail::Bind(value, target, std::nullopt);
                           })
            access.bind = [](Component& self, Object& target, std::optional<size_t> index) {
                return detail::Bind(Self(self).*member, target, index);
            };
        else
            access.set = [](Component& self, std::string_view text) { ReadValue(text, Self(self).*member); };
    }

    /// A field that is set through a member function.
    template <auto setter>
    void Property(const char* name) const {
        Property(name, [](T& self, std::string_view text) {
            (self.*setter)(ParseValue<decltype(detail::ParameterOf(setter))>(text));
        });
    }

    /// A field that is set by a lambda without captures, which takes the component and the text.
    template <typename Setter>
    void Property(const char* name, Setter) const {
        // The stored lambda cannot capture the setter, so it makes a new one from the type, which
        // works for lambdas without captures.
        TypeOf<T>().fields[name].set = [](Component& self, std::string_view text) {
            Setter{}(Self(self), text);
        };
    }

    template <auto function>
    void Handler(const char* name) const {
        TypeOf<T>().handlers[name] = [](Component& self, [[maybe_unused]] const Argument& argument) {
            if constexpr (std::is_invocable_v<decltype(function), T&>)
                (Self(self).*function)();
            else
                (Self(self).*function)(detail::ArgumentAs<decltype(detail::ParameterOf(function))>(argument));
        };
    }

private:
    // The cast is unchecked, so an accessor from this type's tables may be given only a T or a
    // class derived from it.
    static T& Self(Component& component) { return static_cast<T&>(component); }
};

} // namespace engine
