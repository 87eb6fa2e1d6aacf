/*
 * Paints the portrait of a named character as a bust inside a round brass ring. lookOf() turns the
 * name into a palette and two switches, and portrait() uses them to paint a square picture from
 * back to front, so later shapes cover earlier ones. A second canvas then takes the disc of that
 * picture and the ring round it. The name is looked up before anything is painted, so an unknown
 * one throws without giving a picture.
 */
#include "Portraits.h"

#include <cmath>
#include <stdexcept>

namespace {
struct Look {
    // The entries below fill these by position and the seven share a type, so two swapped colours
    // would still compile. The band colour also paints the cravat and the rims of the goggles.
    Colour backdrop, coat, collar, skin, hair, hat, band;
    bool topHat; // a tall hat; otherwise a cap with goggles
    bool moustache;
};

// The name must match exactly, case included; one that no branch takes ends in the runtime_error
// at the bottom.
Look lookOf(const std::string& who) {
    if (who == "Engineer")
        return {Colour(0.42f, 0.30f, 0.20f),
                Colour(0.33f, 0.24f, 0.16f),
                Colour(0.85f, 0.62f, 0.30f),
                Colour(0.90f, 0.72f, 0.56f),
                Colour(0.45f, 0.28f, 0.14f),
                Colour(0.36f, 0.27f, 0.19f),
                Colour(0.78f, 0.58f, 0.26f),
                false,
                false};
    if (who == "Governor")
        return {Colour(0.24f, 0.26f, 0.36f),
                Colour(0.14f, 0.14f, 0.18f),
                Colour(0.95f, 0.93f, 0.88f),
                Colour(0.93f, 0.76f, 0.62f),
                Colour(0.70f, 0.70f, 0.72f),
                Colour(0.10f, 0.10f, 0.12f),
                Colour(0.55f, 0.12f, 0.12f),
                true,
                true};
    // The walkers the road window introduces.
    struct Walker {
        const char* name;
        Colour backdrop, coat, hat;
        bool topHat, moustache;
    };
    // Built once, on the first call that gets this far. A row holds what differs between the
    // walkers; the loop below gives them the same collar, skin, hair and band.
    static const Walker walkers[] = {
        {"Porter", Colour(0.40f, 0.34f, 0.24f), Colour(0.42f, 0.30f, 0.18f), Colour(0.30f, 0.22f, 0.15f), false, true},
        {"Seller", Colour(0.30f, 0.40f, 0.28f), Colour(0.55f, 0.20f, 0.16f), Colour(0.25f, 0.22f, 0.20f), false, false},
        {"Settler", Colour(0.38f, 0.36f, 0.30f), Colour(0.36f, 0.33f, 0.28f), Colour(0.45f, 0.36f, 0.22f), false, true},
        {"Caravaneer", Colour(0.52f, 0.40f, 0.24f), Colour(0.60f, 0.45f, 0.25f), Colour(0.70f, 0.60f, 0.40f), false,
         true},
        {"Rebel", Colour(0.45f, 0.16f, 0.14f), Colour(0.20f, 0.18f, 0.18f), Colour(0.55f, 0.10f, 0.10f), false, false},
        {"Servant", Colour(0.26f, 0.34f, 0.42f), Colour(0.20f, 0.28f, 0.45f), Colour(0.18f, 0.22f, 0.32f), false,
         false},
        {"Collector", Colour(0.30f, 0.28f, 0.22f), Colour(0.12f, 0.12f, 0.14f), Colour(0.08f, 0.08f, 0.10f), true,
         false},
    };
    for (const Walker& w : walkers)
        if (who == w.name)
            return {w.backdrop,
                    w.coat,
                    Colour(0.90f, 0.88f, 0.80f),
                    Colour(0.90f, 0.72f, 0.56f),
                    Colour(0.35f, 0.24f, 0.14f),
                    w.hat,
                    Colour(0.78f, 0.58f, 0.26f),
                    w.topHat,
                    w.moustache};
    // The six sponsors of the inventor's workshop: notables in dark coats, each with his own
    // backdrop, hair and band; every other one wears a top hat and a moustache.
    if (who.rfind("Sponsor", 0) == 0 && who.size() == 8 && who[7] >= '0' && who[7] <= '5') {
        // The indices 0 to 5 each give a different pair of remainders by 2 and 3, which keeps the
        // looks apart. For Sponsor3, t is 0.6, the backdrop is (0.45, 0.22, 0.24), and the odd
        // index gives a cap and no moustache.
        const int k = who[7] - '0';
        const float t = float(k) / 5.f;
        return {Colour(0.30f + 0.25f * t, 0.22f + 0.1f * float(k % 3), 0.30f - 0.1f * t),
                Colour(0.16f + 0.04f * float(k % 2), 0.14f, 0.16f + 0.05f * float(k % 3)),
                Colour(0.95f, 0.93f, 0.88f),
                Colour(0.92f - 0.05f * float(k % 3), 0.75f - 0.04f * float(k % 2), 0.60f),
                Colour(0.25f + 0.12f * float(k), 0.18f + 0.1f * float(k % 3), 0.10f + 0.05f * float(k)),
                Colour(0.10f, 0.10f, 0.12f),
                Colour(0.5f + 0.08f * float(k), 0.15f + 0.1f * float(k % 2), 0.12f + 0.12f * float(k % 3)),
                k % 2 == 0,
                k % 2 == 0};
    }
    throw std::runtime_error("no portrait of " + who);
}
} // namespace

// A name listed here needs a branch or a row in lookOf(), or portrait() throws for it. The
// sponsors are not listed, though portrait() draws them too.
std::vector<std::string> portraitNames() {
    return {"Engineer", "Governor", "Porter", "Seller", "Settler", "Caravaneer", "Rebel", "Servant", "Collector"};
}

Canvas portrait(const std::string& who, int size) {
    const Look look = lookOf(who);
    const float s = float(size) / 80.f; // drawn on an 80-pixel grid
    auto p = [s](float x, float y) { return Point{x * s, y * s}; };
    Canvas bust(size, size);
    // Backdrop with a soft light from the upper left.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Grows along the diagonal from 0 in the top left corner to just under 1 in the bottom
            // right one: 158/160 at size 80.
            const float t = (float(x) + float(y)) / (2.f * float(size));
            bust.set(x, y, Colour::mix(look.backdrop.scaled(1.25f), look.backdrop.scaled(0.7f), t));
        }
    // Shoulders, the collar and a tie or cravat.
    bust.fillEllipse(p(40, 84), 34 * s, 24 * s, look.coat);
    bust.fillPolygon({p(30, 58), p(40, 70), p(50, 58), p(46, 56), p(40, 62), p(34, 56)}, look.collar);
    bust.fillPolygon({p(37, 62), p(43, 62), p(41, 76), p(39, 76)}, look.band);
    // Neck, ears and face.
    bust.fillRect(int(35 * s), int(46 * s), int(10 * s), int(12 * s), look.skin.scaled(0.85f));
    bust.fillEllipse(p(26.5f, 38), 3 * s, 4.5f * s, look.skin.scaled(0.9f));
    bust.fillEllipse(p(53.5f, 38), 3 * s, 4.5f * s, look.skin.scaled(0.9f));
    // The face covers the inner part of the ears and the top of the neck, so it has to follow
    // them; the hair then covers its sides.
    bust.fillEllipse(p(40, 37), 13 * s, 16 * s, look.skin);
    bust.fillEllipse(p(27, 31), 3 * s, 6 * s, look.hair);
    bust.fillEllipse(p(53, 31), 3 * s, 6 * s, look.hair);
    // Eyes, nose and mouth.
    const Colour ink(0.12f, 0.09f, 0.07f);
    bust.fillEllipse(p(35, 35), 1.6f * s, 1.6f * s, ink);
    bust.fillEllipse(p(45, 35), 1.6f * s, 1.6f * s, ink);
    bust.line(p(40, 37), p(38.5f, 42), look.skin.scaled(0.7f));
    if (look.moustache) {
        // The two halves span 32.5 to 40.5 and 39.5 to 47.5, overlapping by one unit so that no
        // skin shows between them.
        bust.fillEllipse(p(36.5f, 45), 4 * s, 1.8f * s, look.hair);
        bust.fillEllipse(p(43.5f, 45), 4 * s, 1.8f * s, look.hair);
    } else {
        bust.line(p(36, 46), p(44, 46), Colour(0.55f, 0.30f, 0.25f));
    }
    if (look.topHat) {
        // A tall hat with a band.
        bust.fillEllipse(p(40, 24), 19 * s, 3.5f * s, look.hat);
        bust.fillRect(int(29 * s), int(4 * s), int(22 * s), int(20 * s), look.hat);
        bust.fillRect(int(29 * s), int(17 * s), int(22 * s), int(4 * s), look.band);
    } else {
        // A flat cap with brass goggles pushed up on it.
        bust.fillEllipse(p(40, 23), 16 * s, 8 * s, look.hat);
        bust.fillPolygon({p(40, 24), p(58, 24), p(56, 28), p(40, 28)}, look.hat.scaled(0.8f));
        bust.fillRect(int(24 * s), int(23 * s), int(32 * s), int(3 * s), Colour(0.2f, 0.15f, 0.1f));
        for (float x : {34.f, 46.f}) {
            bust.fillEllipse(p(x, 24.5f), 5 * s, 4 * s, look.band);
            bust.fillEllipse(p(x, 24.5f), 3 * s, 2.4f * s, Colour(0.55f, 0.75f, 0.80f));
        }
    }
    // The round brass frame: outside the rim is transparent.
    Canvas framed(size, size);
    // Pixels are measured by their index, so the centre of 80 pixels is 39.5, not 40. There the
    // ring covers distances above 37 and up to 40, and the bust shows within 37.
    const float c = (float(size) - 1.f) / 2.f, outer = float(size) / 2.f, rim = 3.f * s;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(float(x) - c, float(y) - c);
            if (d > outer) continue;
            if (d > outer - rim) {
                // The integer difference turns negative below the diagonal, which darkens the ring
                // there: at size 80, pixel (11, 12) gets about 0.93 and pixel (67, 68) about 0.58.
                const float shade = 0.75f + 0.25f * (float(size - x - y) / float(size));
                framed.set(x, y, Colour(0.78f, 0.58f, 0.26f).scaled(shade));
            } else {
                framed.set(x, y, bust.get(x, y));
            }
        }
    return framed;
}
