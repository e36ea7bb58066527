#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Orvane::MathUtil {

// The framework's own random source, apart from the engine's and seeded from the host on first use. Bounds may come
// in either order. Main thread only.

// 0 <= result < 1.
float Random();

// Both ends are included.
int RandomRange(int min, int max);
int RandomRange(int max);
// min1..max1, or min2 + 1..max2.
int RandomRange(int min1, int max1, int min2, int max2);

float RandomRangeFloat(float min, float max);
float RandomRangeFloat(float max);
float RandomRangeFloat(float min1, float max1, float min2, float max2);

bool RandomBool();
bool RandomBool(float prob);
// 1 or -1.
int RandomPN();

// One of `nums`; 0 when there is none.
int RandomChoice(std::span<const int> nums);
// An index, as likely as its weight is of `max`, their sum; -1 when no weight is positive.
int RandomChoice(std::span<const int> weight, int max);

// A small repeatable generator of its own. Once its state has wrapped, it can give less than `min`.
int SeedRandomRange(int min, int max);
int SeedRandomRange(int max);
int SeedRandomRange(int min, int max, int seed);

// Directions on the grid: 0 leads towards -Z, 1 towards -X, 2 towards +Z and 3 towards +X. Any other leads nowhere.

int AddDirectionIndex(int currDir, int offset);
Engine::Vector3 MoveByDirectionIndex(int currDir, float dist);
Engine::Vector3 MoveByDirectionIndex(int currDir, const Engine::Vector3& from, float dist);
bool IsPast(int dirIndex, const Engine::Vector3& pos, const Engine::Vector3& target);

// Angles, in degrees.

Engine::Vector3 CalcPostionOnCircle(float radius, float deg, float cx = 0, float cy = 0);
// Into 0..360, where a positive number of whole turns gives 360. NaN for an angle that is not finite.
float ToPositiveAngle(float angle);
// Between `v1` and `v1` at the height of `v2`.
float AngleY(const Engine::Vector3& v1, const Engine::Vector3& v2);
// The shorter way round.
float BetweeenAngle(float a, float b);

float RoundToNearest(float v, float roundToNearest);
// Less than 0.01 apart.
bool IsSame(float a, float b);

// How far a jump leads over level ground.
float CalcJumpDistance(float velocityX, float velocityY, float gravity);
// `length` points, evenly spread over the jump's first second.
std::vector<Engine::Vector3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                               const Engine::Vector3& initialPos = {});

// Statistics of a sample; NaN where it has too few values.

float Mean(std::span<const float> values);
// The lower middle of an even count.
float Median(std::span<const float> values);
float Variance(std::span<const float> values, float mean);
float Variance(std::span<const float> values);
float StdDev(float variance);
float StdDev(std::span<const float> values);
float StdDev(std::span<const float> values, float mean);

// The value below which the share `p` of a normal distribution lies. Throws std::out_of_range for a `p` outside 0..1
// or a negative `sigma`.
float NormsInv(float p, float mu, float sigma);

}  // namespace Orvane::MathUtil
