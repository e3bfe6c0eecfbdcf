/*
 * Gives a vector class its operators by looping over the member pointers that the class lists in
 * `kComponents`. The compound operators do the work in place, and the binary ones apply them to a
 * copy of an operand. The scalar forms go through transform, and indexing through componentAt. A
 * member missing from the list would be left out of sums, products and comparisons alike.
 */
#pragma once

#include "CFixed.h"
#include "CMathFixed.h"
#include "Debug.h"

/// The arithmetic that works component by component. `Vector` derives from this, and lists its members in
/// `kComponents`.
template <typename Vector>
class CVectorBase {
public:
    constexpr CFixed& operator[](int index) { return self().*componentAt(index); }
    constexpr CFixed operator[](int index) const { return self().*componentAt(index); }

    // Adding a vector to itself doubles it, since each component is read and written on its own.
    constexpr Vector& operator+=(const Vector& other) {
        for (const auto component : Vector::kComponents)
            self().*component += other.*component;
        return self();
    }
    constexpr Vector& operator-=(const Vector& other) { return *this += -other; }

    constexpr Vector& operator+=(CFixed scalar) {
        return transform([scalar](CFixed value) { return value + scalar; });
    }
    constexpr Vector& operator-=(CFixed scalar) { return *this += -scalar; }
    // The scalar is a copy, so a vector can be scaled by its own component: (2, 3) times its x
    // gives (4, 6), not (4, 12).
    constexpr Vector& operator*=(CFixed scalar) {
        return transform([scalar](CFixed value) { return CMathFixed::mul(value, scalar); });
    }
    constexpr Vector& operator/=(CFixed scalar) {
        return transform([scalar](CFixed value) { return CMathFixed::div(value, scalar); });
    }

    // Subtraction depends on this: `a -= b` adds b times minus one.
    friend constexpr Vector operator-(Vector v) { return v *= -CMathFixed::kOne; }
    friend constexpr Vector operator+(Vector a, const Vector& b) { return a += b; }
    friend constexpr Vector operator-(Vector a, const Vector& b) { return a -= b; }
    friend constexpr Vector operator*(Vector v, CFixed scalar) { return v *= scalar; }
    friend constexpr Vector operator*(CFixed scalar, Vector v) { return v *= scalar; }
    friend constexpr Vector operator/(Vector v, CFixed scalar) { return v /= scalar; }

    // The comparison is exact, so results that differ by a single rounding step are unequal.
    friend constexpr bool operator==(const Vector& a, const Vector& b) {
        bool areEqual = true;
        for (const auto component : Vector::kComponents)
            areEqual = areEqual && a.*component == b.*component;
        return areEqual;
    }

    // Each product and the running sum must fit in a CFixed.
    constexpr CFixed dot(const Vector& other) const {
        CFixed sum;
        for (const auto component : Vector::kComponents)
            sum += self().*component * other.*component;
        return sum;
    }

protected:
    // The cast is valid only while `Vector` is the class that derives from this base, so a class
    // must pass itself as the argument.
    constexpr Vector& self() { return static_cast<Vector&>(*this); }
    constexpr const Vector& self() const { return static_cast<const Vector&>(*this); }

private:
    static constexpr auto componentAt(int index) {
        debugAssert(index >= 0 && index < static_cast<int>(Vector::kComponents.size()));
        return Vector::kComponents[index];
    }

    constexpr Vector& transform(auto operation) {
        for (const auto component : Vector::kComponents)
            self().*component = operation(self().*component);
        return self();
    }
};
