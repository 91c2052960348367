#pragma once

#include <limits>

#include "core/tables/GameTables.h"
#include "engine/base/Random.h"
#include "engine/base/UrlForm.h"
#include "standins/server/Calendar.h"
#include "standins/server/Database.h"

namespace prxm2::server {

/// What the rules of the game work on, during one transaction.
struct World {
    Database& db;
    const GameTables& tables;
    Random& random;
    Timestamp now;
};

/// Input that the game's own screens never send. It is answered with `Answer::kBadRequest`.
class BadRequest : public DataError {
public:
    using DataError::DataError;
};

/// Refuses the call unless the condition holds. The reason is logged, so it must not quote the input.
void Require(bool condition, std::string_view reason);

/// One request on its way through a handler.
class Call : public World {
public:
    explicit Call(const World& world) : World(world) {}

    /// The caller's club, whose login key has been checked. 0 for a pre-login call.
    int clubId = 0;

    /// Each refuses the call when the argument is missing, of the other type, or out of bounds.
    int Int(std::string_view name, int lowest = 0, int highest = std::numeric_limits<int>::max()) const;
    const std::string& Text(std::string_view name, size_t maxCharacters) const;

    /// For an argument that one form of a call leaves out.
    bool Has(std::string_view name) const { return m_arguments.contains(name); }

    /// The arguments "name0", "name1" ...
    std::vector<int> Ints(std::string_view name, int count, int lowest = 0,
                          int highest = std::numeric_limits<int>::max()) const;

    /// Takes the arguments from the plain fields of a pre-login call, or from an in-game call's JSON object.
    void ReadForm(const UrlForm& form);
    void ReadJson(std::string_view json);

private:
    /// A form field has no type, so it may be both.
    struct Argument {
        std::optional<int> number;
        std::optional<std::string> text;
    };

    StringMap<Argument> m_arguments;
};

} // namespace prxm2::server
