#include "evaluation/StudentT.h"

#include <cmath>
#include <numbers>

double StudentTTwoSidedProbability(double t, int degreesOfFreedom) {
    // Abramowitz and Stegun, Handbook of Mathematical Functions, 26.7.3 and
    // 26.7.4: the closed forms of A(t | nu) = P(|T| <= t) for whole nu, with
    // theta = atan(t / sqrt(nu)). The series are finite, so the value is
    // exact to rounding for every degree of freedom a layer can have.
    const int nu = degreesOfFreedom;
    const double theta = std::atan(std::fabs(t) / std::sqrt(static_cast<double>(nu)));
    const double s = std::sin(theta);
    const double c2 = std::cos(theta) * std::cos(theta);
    if (nu % 2 == 0) {
        // sin(theta) * (1 + 1/2 cos^2 + 1*3/(2*4) cos^4 + ... up to cos^(nu-2))
        double term = 1;
        double sum = 1;
        for (int k = 2; k <= nu - 2; k += 2) {
            term *= c2 * (k - 1) / k;
            sum += term;
        }
        return s * sum;
    }
    // 2/pi * (theta + sin cos (1 + 2/3 cos^2 + 2*4/(3*5) cos^4 + ... up to
    // cos^(nu-3))); for nu = 1 only 2/pi * theta.
    double bracket = 0;
    if (nu > 1) {
        double term = 1;
        double sum = 1;
        for (int k = 2; k <= nu - 3; k += 2) {
            term *= c2 * k / (k + 1);
            sum += term;
        }
        bracket = s * std::cos(theta) * sum;
    }
    return 2 / std::numbers::pi * (theta + bracket);
}

double StudentTQuantile(double p, int degreesOfFreedom) {
    // P(T <= t) = (1 + A(t)) / 2 for t >= 0; A grows with t, so bisection
    // finds t. 60 halvings of [0, 1e6] leave far less than the 0.001 a table
    // gives.
    const double target = 2 * p - 1;
    double low = 0;
    double high = 1e6;
    for (int i = 0; i < 200 && high - low > 1e-12; ++i) {
        const double mid = (low + high) / 2;
        if (StudentTTwoSidedProbability(mid, degreesOfFreedom) < target)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2;
}
