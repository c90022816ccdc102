#pragma once

#include <stdexcept>
#include <string>

namespace rainmere::db {

// Every failure of the database layer. The message names the file and, where one is
// involved, the table and the field, so that a caller can show it as it stands.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rainmere::db
