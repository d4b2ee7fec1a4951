#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "ui/curves/CurvePoint.h"

namespace Pelmar::Curves {

using Transforms = std::vector<Vantel::Handle<Vantel::Transform>>;

enum class BankingMode { Auto, Manual, Off };

/// Bits of `Curve::DebugDrawLines`.
enum DebugDrawLine : int { ControlPoints = 1, Spline = 2, Normal = 4, Tangent = 8, Curvature = 16, Bank = 32 };

/// A path through space that is evaluated at a distance along it; distances beyond its ends are clamped.
///
/// It is sampled and measured as it is made, which throws for too few points or too low a resolution. The samples are
/// kept until `Clear`, however the transforms of its control points move.
class Curve {
public:
    static inline float MaxBankAngle = 45;

    static void Describe(Vantel::Type<Curve>& type);
    virtual ~Curve() = default;

    virtual void MeasureCurve() = 0;
    virtual Vantel::Vec3 Evaluate(float pos, Vantel::Vec3& tangent, Vantel::Vec3& curvature) = 0;
    Vantel::Vec3 Evaluate(float pos);
    virtual const std::vector<CurvePoint>& GetCurvePoints() = 0;
    void Clear() { CurvePoints.clear(); }

    /// By `BankMode`, in degrees.
    float GetBankAngle(float posOnCurve, Vantel::Vec3 tangent, Vantel::Vec3 curvature, float maxBank) const;
    /// Leans into the bend.
    static float GetBankAngle(Vantel::Vec3 tangent, Vantel::Vec3 curvature, float maxBank);
    /// The roll of the control points on either side, blended; 0 where they have no transform.
    virtual float GetBankUserAngle(float posOnCurve, Vantel::Vec3 tangent, Vantel::Vec3 curvature, float maxBank) const;

    /// Gives each sample without a normal that of the next sample that has one.
    static void FixNormals(std::vector<CurvePoint>& points);
    /// The first transform's place, and then `resolution` points over the curve's first unit of length.
    static std::vector<Vantel::Vec3> GetCurvePositions(Curve& curve, int resolution, const Transforms& controlPoints);

    BankingMode BankMode = BankingMode::Manual;
    int Resolution = 0; ///< Samples a segment.
    std::vector<ControlPoint> ControlPoints;
    std::vector<CurvePoint> CurvePoints;
    float Length = 0;

    // For a tool that draws curves; the app does not.
    int DebugDrawLines = DebugDrawLine::ControlPoints | DebugDrawLine::Spline;
    float DebugLineLength = 1;
    Vantel::Color SplineColor{0, 0, 1};
    Vantel::Color NormalColor{1, 0, 0};
    Vantel::Color TangentColor{0, 1, 1};
    Vantel::Color CurvatureColor{0, 1, 0};
    Vantel::Color BankColor{1, 0, 1};

protected:
    /// Rolls the transform to where manual banking reads it as level.
    void AddControlPoint(const Vantel::Handle<Vantel::Transform>& point,
                         const Vantel::Handle<Vantel::Transform>& handle = {});
    void RequireShape(int leastResolution) const;

    /// The segment in which `pos` lies, given the distance at each segment's ends; the first or last beyond them.
    static int SegmentAt(std::span<const float> distances, double pos);
    float RollAt(std::span<const float> distances, float pos) const;
};

} // namespace Pelmar::Curves
