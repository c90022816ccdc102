#pragma once
// Failures of the data model. The model shows nothing and catches nothing: every
// failure goes to the caller as one of these, so a caller can tell a missing key
// from a capacity refusal and handle the one it expects.

#include <stdexcept>
#include <string>

namespace rainmere {

// Base of every failure the data model raises.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Item or Delete with a key that the collection does not hold.
class KeyNotFound : public ModelError {
public:
    explicit KeyNotFound(const std::string& key) : ModelError("Key not found in collection: \"" + key + "\""), Key(key)
    {}
    std::string Key;
};

// Add under a key that the collection already holds.
class DuplicateKey : public ModelError {
public:
    explicit DuplicateKey(const std::string& key) : ModelError("Key already in collection: \"" + key + "\""), Key(key)
    {}
    std::string Key;
};

// A position, series, season, count or array outside the range the store has room for.
class OutOfRange : public ModelError {
public:
    using ModelError::ModelError;
};

// Numbering a new ID met an existing ID that does not end in a whole number.
class ConversionError : public ModelError {
public:
    using ModelError::ModelError;
};

}  // namespace rainmere
