#pragma once

// The pressure curve as the pen gets it, on the unit square: input x (0..1, the share of full
// pressure) to output (0..1). Below the activation threshold the output is 0; above it a quadratic
// from 0 at no pressure through the control height to endY at full pressure. controlY is measured
// downward (0 = full output), as stored. The curve editor draws exactly this function.
double tlCurveOutput(double threshold, double controlY, double endY, double x);
