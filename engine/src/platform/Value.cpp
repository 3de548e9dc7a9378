/*
 * Implements a variant that holds nothing, a number, a bool, a string, a list or a map, with mType
 * saying which. Numbers and bools share mScalar, while lists and maps sit behind owning pointers.
 * mVector is set exactly when mType is VECTOR, and mMap exactly when it is MAP; the container
 * getters and operator== dereference them on that basis. Scalar getters convert instead of
 * failing, with asDouble as the common step between number types.
 */
#include <engine/Value.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Parses the leading number of a text the way a lenient reader would; 0 when there is none.
double parseNumber(const std::string& text) {
    // strtod stops at the first character that does not fit, so "12px" gives 12. Text that
    // overflows, such as "1e999", comes back as infinity and is turned into 0.
    const char* begin = text.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) {
        return 0.0;
    }
    return v;
}

// Casting a double outside the range of T is undefined, so the limits are tested first. For int,
// 3e9 gives 2147483647; for unsigned char, -5 gives 0 and 300 gives 255. Fractions are cut toward
// zero, so 2.9 becomes 2.
template <typename T> T clampToRange(double v) {
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(v)) {
        return T{};
    }
    if (v <= static_cast<double>(std::numeric_limits<T>::lowest())) {
        return std::numeric_limits<T>::lowest();
    }
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(v);
}

// to_chars picks the shortest text that reads back as the same double. That takes at most 24
// characters, so the buffer is large enough and result.ec is not checked.
std::string shortestDecimal(double v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
    return std::string(buffer, result.ptr);
}

// A float needs its own overload: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
std::string shortestDecimal(float v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
    return std::string(buffer, result.ptr);
}

// Handed out by reference for values of another type, so it has to outlive the call.
const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

} // namespace

const Value Value::Null;

Value::Value(unsigned char v) : mType(Type::BYTE) {
    mScalar.byteVal = v;
}
Value::Value(int v) : mType(Type::INTEGER) {
    mScalar.intVal = v;
}
Value::Value(unsigned int v) : mType(Type::UNSIGNED) {
    mScalar.unsignedVal = v;
}
Value::Value(float v) : mType(Type::FLOAT) {
    mScalar.floatVal = v;
}
Value::Value(double v) : mType(Type::DOUBLE) {
    mScalar.doubleVal = v;
}
Value::Value(bool v) : mType(Type::BOOLEAN) {
    mScalar.boolVal = v;
}
// Building a std::string from a null pointer is undefined, so null becomes an empty STRING, not
// NONE.
Value::Value(const char* v) : mType(Type::STRING), mString(v != nullptr ? v : "") {}
Value::Value(std::string v) : mType(Type::STRING), mString(std::move(v)) {}
Value::Value(ValueVector v) : mType(Type::VECTOR), mVector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : mType(Type::MAP), mMap(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}
Value::Value(Value&& other) noexcept {
    moveFrom(other);
}
Value::~Value() = default;

// Copying first matters when other lives inside this value, as in v = v.asValueVector()[0]: clear
// would destroy it before it was read. It also leaves this value unchanged if the copy throws.
Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        clear();
        moveFrom(other);
    }
    return *this;
}

void Value::clear() {
    mType = Type::NONE;
    mScalar = {};
    mString.clear();
    mVector.reset();
    mMap.reset();
}

// Containers are cloned in depth, so a copy shares nothing with its source and costs as much as
// the whole tree.
void Value::copyFrom(const Value& other) {
    mType = other.mType;
    mScalar = other.mScalar;
    mString = other.mString;
    mVector = other.mVector ? std::make_unique<ValueVector>(*other.mVector) : nullptr;
    mMap = other.mMap ? std::make_unique<ValueMap>(*other.mMap) : nullptr;
}

void Value::moveFrom(Value& other) noexcept {
    mType = other.mType;
    mScalar = other.mScalar;
    mString = std::move(other.mString);
    mVector = std::move(other.mVector);
    mMap = std::move(other.mMap);
    // The moved-from pointers are null while mType would still say VECTOR or MAP, so other must be
    // reset to NONE.
    other.clear();
}

// Lists, maps and NONE count as 0. A double holds each 32-bit integer exactly, so the integer
// getters lose nothing by passing through here.
double Value::asDouble() const {
    switch (mType) {
    case Type::BYTE:
        return mScalar.byteVal;
    case Type::INTEGER:
        return mScalar.intVal;
    case Type::UNSIGNED:
        return mScalar.unsignedVal;
    case Type::FLOAT:
        return mScalar.floatVal;
    case Type::DOUBLE:
        return mScalar.doubleVal;
    case Type::BOOLEAN:
        return mScalar.boolVal ? 1.0 : 0.0;
    case Type::STRING:
        return parseNumber(mString);
    default:
        return 0.0;
    }
}

unsigned char Value::asByte() const {
    return mType == Type::BYTE ? mScalar.byteVal : clampToRange<unsigned char>(asDouble());
}

// An UNSIGNED 3000000000 comes back as 2147483647, the nearest int, instead of wrapping to a
// negative number.
int Value::asInt() const {
    return mType == Type::INTEGER ? mScalar.intVal : clampToRange<int>(asDouble());
}

// Negative numbers come back as 0, so an INTEGER of -5 does not wrap to a huge value.
unsigned int Value::asUnsignedInt() const {
    return mType == Type::UNSIGNED ? mScalar.unsignedVal : clampToRange<unsigned int>(asDouble());
}

float Value::asFloat() const {
    return mType == Type::FLOAT ? mScalar.floatVal : static_cast<float>(asDouble());
}

// Strings are true unless empty, "0" or "false", compared exactly, so "False" and "no" are true.
// Lists and maps are false even when they have entries.
bool Value::asBool() const {
    switch (mType) {
    case Type::BOOLEAN:
        return mScalar.boolVal;
    case Type::STRING:
        return !(mString.empty() || mString == "0" || mString == "false");
    case Type::VECTOR:
    case Type::MAP:
    case Type::NONE:
        return false;
    default:
        return asDouble() != 0.0;
    }
}

// Plist writes numbers with this text, so its form decides what the file holds. Lists, maps and
// NONE give an empty string.
std::string Value::asString() const {
    switch (mType) {
    case Type::STRING:
        return mString;
    case Type::BYTE:
        return std::to_string(mScalar.byteVal);
    case Type::INTEGER:
        return std::to_string(mScalar.intVal);
    case Type::UNSIGNED:
        return std::to_string(mScalar.unsignedVal);
    case Type::FLOAT:
        return shortestDecimal(mScalar.floatVal);
    case Type::DOUBLE:
        return shortestDecimal(mScalar.doubleVal);
    case Type::BOOLEAN:
        return mScalar.boolVal ? "true" : "false";
    default:
        return {};
    }
}

// The const getters leave the value alone and return a shared empty container when the type
// differs.
const ValueVector& Value::asValueVector() const {
    return mType == Type::VECTOR ? *mVector : emptyVector();
}

const ValueMap& Value::asValueMap() const {
    return mType == Type::MAP ? *mMap : emptyMap();
}

// Unlike the const getter, this one turns a value of another type into an empty list and drops
// what it held, so test getType first if the old content matters.
ValueVector& Value::asValueVector() {
    if (mType != Type::VECTOR) {
        clear();
        mType = Type::VECTOR;
        mVector = std::make_unique<ValueVector>();
    }
    return *mVector;
}

ValueMap& Value::asValueMap() {
    if (mType != Type::MAP) {
        clear();
        mType = Type::MAP;
        mMap = std::make_unique<ValueMap>();
    }
    return *mMap;
}

// Nothing is converted before comparing: Value(1) and Value(1.0) differ because one is INTEGER and
// the other DOUBLE. Lists and maps compare by content, not by pointer.
bool Value::operator==(const Value& other) const {
    if (mType != other.mType) {
        return false;
    }
    switch (mType) {
    case Type::NONE:
        return true;
    case Type::BYTE:
        return mScalar.byteVal == other.mScalar.byteVal;
    case Type::INTEGER:
        return mScalar.intVal == other.mScalar.intVal;
    case Type::UNSIGNED:
        return mScalar.unsignedVal == other.mScalar.unsignedVal;
    case Type::FLOAT:
        return mScalar.floatVal == other.mScalar.floatVal;
    case Type::DOUBLE:
        return mScalar.doubleVal == other.mScalar.doubleVal;
    case Type::BOOLEAN:
        return mScalar.boolVal == other.mScalar.boolVal;
    case Type::STRING:
        return mString == other.mString;
    case Type::VECTOR:
        return *mVector == *other.mVector;
    case Type::MAP:
        return *mMap == *other.mMap;
    }
    return false;
}

} // namespace engine
