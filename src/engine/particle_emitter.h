// A burst of particles that fly out from a point under gravity.
#pragma once

#include "engine/display_object.h"
#include "rules/random.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quarvel {

/// A value drawn for each particle, within `variance` either side of `mean`.
struct Varied {
    float mean = 0;
    float variance = 0;
};

struct EmitterOptions {
    std::string_view texture;
    /// For how long particles are born, evenly spaced.
    Duration duration{};
    int particleCount = 0;
    Duration particleLife{};
    Varied angle; ///< Degrees; 0 is to the right.
    Varied speed; ///< Units a second.
    Vec2 gravity; ///< Units a second squared.
    Varied startSize;
    Varied endSize;
    Varied startRotation;
    Varied endRotation;
    Color startColor;
    Color endColor;
    BlendMode blend = BlendMode::normal;
};

/// Starts at once, and removes itself when its last particle has died. A particle is born where the emitter
/// then lies on the stage, and flies on in the emitter's whole transform of that moment, its scale and turn
/// included, wherever the emitter goes afterwards. It is still drawn as part of the emitter: the alpha of
/// the emitter's groups reaches it, and it goes with them.
class ParticleEmitter : public DisplayObject {
public:
    ParticleEmitter(Stage& stage, const EmitterOptions& options, rules::Random& random);

protected:
    void draw(Painter& painter) const override;

private:
    struct Particle {
        Duration birth;
        Vec2 velocity;
        float startSize;
        float endSize;
        float startRotation;
        float endRotation;
        /// The emitter's transform to the stage at its birth; nothing before its birth.
        std::optional<Transform> birthplace;
    };

    void grow(Duration age);

    EmitterOptions options_;
    PicturePtr texture_;
    std::vector<Particle> particles_;
    Duration age_{};
};

} // namespace quarvel
