#pragma once

// Quantiles of Student's t distribution, for the characteristic values of
// the layer statistics (a cautious estimate of a mean).

// P(|T| <= t) for T with degreesOfFreedom (>= 1) degrees of freedom.
double StudentTTwoSidedProbability(double t, int degreesOfFreedom);

// The one-sided quantile t(p, df): P(T <= t) = p, for 0.5 <= p < 1 and
// df >= 1. t(0.95, 2) = 2.920, t(0.95, 29) = 1.699.
double StudentTQuantile(double p, int degreesOfFreedom);
