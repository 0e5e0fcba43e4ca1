/*
 * Computes the pressure-curve output: zero for non-positive, NaN or sub-threshold input; input
 * above one is clamped.
 */
#include "core/TLCurveFunction.h"

double tlCurveOutput(double threshold, double controlY, double endY, double x) {
    if (!(x > 0.0) || x < threshold)
        return 0.0;
    if (x > 1.0)
        x = 1.0;
    const double u = 1.0 - x;
    return 1.0 - (2.0 * x * u * controlY + u * u + (1.0 - endY) * x * x);
}
