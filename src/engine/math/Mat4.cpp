/*
 * Builds, inverts, multiplies and applies 4x4 matrices, leaving projections and inverses to glm.
 * Both sides store columns one after another, so values pass between them without a transpose.
 */
#include "engine/math/Mat4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace {

Mat4 FromGlm(const glm::mat4& matrix) {
    Mat4 result;
    std::copy_n(glm::value_ptr(matrix), std::size(result.m), result.m);
    return result;
}

} // namespace

Mat4 Mat4::Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    // Each line is one column: a turned axis times its scale, then the position. The formula
    // expects a rotation of length 1; another length would add scaling or skew.
    return {{(1 - 2 * (y * y + z * z)) * scale.x, 2 * (x * y + w * z) * scale.x, 2 * (x * z - w * y) * scale.x, 0, //
             2 * (x * y - w * z) * scale.y, (1 - 2 * (x * x + z * z)) * scale.y, 2 * (y * z + w * x) * scale.y, 0, //
             2 * (x * z + w * y) * scale.z, 2 * (y * z - w * x) * scale.z, (1 - 2 * (x * x + y * y)) * scale.z, 0, //
             position.x, position.y, position.z, 1}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    // glm takes the angle in radians. The LH_NO variants are the left-handed ones with depth from
    // -1 to 1.
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, near, far));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Mat4 Mat4::Inverse() const {
    const glm::mat4 matrix = glm::make_mat4(m);
    // The inverse divides by the determinant, so 0, subnormal, infinite and NaN ones are turned
    // away. A uniform scale of 1e-13 has a determinant near 1e-39 and already gives zeros.
    return FromGlm(std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : glm::mat4(0));
}

Vec3 Mat4::ProjectPoint(Vec3 point) const {
    // The bottom row gives the divisor. Where it is 0 the point has no projection, and the zero
    // vector stands for that.
    const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
    return w == 0 ? Vec3() : TransformPoint(point) / w;
}

Mat4 Mat4::operator*(const Mat4& first) const {
    Mat4 result;
    for (int column = 0; column < 16; column += 4) {
        // Each column of the result is this matrix applied to the same column of `first`.
        const float* factors = first.m + column;
        for (int row = 0; row < 4; ++row)
            result.m[column + row] =
                m[row] * factors[0] + m[4 + row] * factors[1] + m[8 + row] * factors[2] + m[12 + row] * factors[3];
    }
    return result;
}
