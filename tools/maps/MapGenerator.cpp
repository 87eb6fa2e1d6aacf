/*
 * Turns a MapSpec into a finished map by shaping a grid of terrain corners and deriving the rest
 * from it. Builder holds the map, one random generator and the lake centres. Its steps edit the
 * corners first, then pick each tile's atlas image from its four corners, and then place objects
 * and decorations by the tile types that tileMeaning reads back from those images. The order is
 * fixed, since later steps rely on earlier results and an added random draw shifts those after it.
 * The queries of GeneratedMap work on the finished ground and entry tile.
 */
#include "MapGenerator.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <deque>

using terrain::Grass;
using terrain::Rock;
using terrain::Sand;
using terrain::Water;

// The position of a name is the number stored in GeneratedMap::object, so this list and the
// ObjectId values below must keep the same order and length.
const std::vector<std::string> ObjectNames = {
    "Building_MapBorder_0", "Building_MapBorder_1", "Building_MapCliff_0", "Building_Tree1x1_0", "Building_Bush1x1_0",
    "Building_Iron1x1_0",   "Building_Copper1x1_0", "Building_Gold1x1_0",  "Building_Road_0",
};

namespace {
enum ObjectId { EdgeBorder = 0, CornerBorder, EdgeCliff, Tree, Bush, Iron, Copper, Gold, RoadStub };

// Road tiles laid from the entry tile inland, so that the player sees where settlers arrive.
constexpr int StubLength = 4;

// A small deterministic generator (splitmix64): the standard distributions differ between
// library versions, these numbers do not.
class Rng {
public:
    // The unsigned arithmetic wraps at 64 bits, and the added constant gives even seed 0 a nonzero
    // state.
    explicit Rng(std::uint64_t seed) : m_state(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Yields 0 to n - 1. For n of 0 or less it returns 0 without drawing, so the state does not
    // advance.
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint64_t(n)); }
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays below
    // 1.
    float unit() { return float(next() >> 40) / float(1u << 24); }
    float range(float a, float b) { return a + (b - a) * unit(); }

private:
    std::uint64_t m_state;
};

// Fractal noise in 0..1 with features of about the given cell size.
float fbm(float x, float y, float cell, int seed, int octaves = 4) {
    float sum = 0.f, amplitude = 1.f, total = 0.f;
    for (int o = 0; o < octaves; ++o) {
        sum += smoothNoise(x, y, cell, seed + o * 101) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        cell *= 0.5f;
    }
    // Four octaves weigh 1, 0.5, 0.25 and 0.125. Dividing by their sum, 1.875, brings the result
    // back to the range of a single octave.
    return sum / total;
}

class Builder {
public:
    // Keeps a reference to the spec, which must therefore outlive the Builder. A map of W x H
    // tiles has one more corner than tiles in each direction, and all of them start as grass.
    Builder(const MapSpec& spec) : m_spec(spec), m_rng(spec.seed), W(spec.size), H(spec.size) {
        m_map.width = W;
        m_map.height = H;
        m_map.corners.assign(size_t((W + 1) * (H + 1)), Grass);
    }

    // Runs once per Builder, as the map is moved out at the end. The entry comes first because
    // hills, lakes and rivers measure their distance from it. Smoothing precedes the rivers, so it
    // cannot eat into their narrow beds, and lakes precede rivers, which may flow to them.
    // clearEntry then overwrites water dug near the entry, and keepCornersCompatible repairs the
    // tiles that all this left with an undrawable mix.
    GeneratedMap build() {
        placeEntry();
        shapeLand();
        smooth();
        for (int i = 0; i < m_spec.lakes; ++i) digLake(i);
        for (int i = 0; i < m_spec.rivers; ++i) digRiver(i);
        clearEntry();
        keepCornersCompatible();
        chooseGround();
        placeObjects();
        decorate();
        return std::move(m_map);
    }

private:
    // Does no bounds check; callers stay within 0..W and 0..H or ask inside() first.
    int& at(int x, int y) { return m_map.corners[size_t(x + y * (W + 1))]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x <= W && y <= H; }
    // Gives each use of noise its own channel k. Channels lie 1013 apart while fbm adds at most
    // 303 for its four octaves, so the octaves of one channel do not run into the next.
    int seed(int k) const { return int(m_spec.seed * 7919u) + k * 1013; }

    // Distance of a corner from a side, in corners.
    int distanceFrom(Side side, int x, int y) const {
        switch (side) {
        case West: return x;
        case North: return y;
        case East: return W - x;
        case South: return H - y;
        // Without a side the distance is made larger than a map would reach.
        default: return 1 << 20;
        }
    }
    // The coordinate along a side.
    static int along(Side side, int x, int y) { return side == West || side == East ? y : x; }
    // The corner at distance d from a side at position a along it.
    std::pair<int, int> cornerAt(Side side, int a, int d) const {
        // The inverse of distanceFrom and along. East and south count back from W and H, the last
        // corners, not from the last tiles.
        switch (side) {
        case West: return {d, a};
        case North: return {a, d};
        case East: return {W - d, a};
        default: return {a, H - d};
        }
    }

    void placeEntry() {
        const int n = W;
        // Picks a spot in roughly the middle third of the side: for 64 tiles it is 32 + (0..21) -
        // 10, so 22 to 43.
        m_entryAlong = n / 2 + m_rng.below(n / 3 + 1) - n / 6;
        // The entry is one tile inside the border, where arrivals step onto the map.
        switch (m_spec.entrySide) {
        case West: m_map.entryX = 1, m_map.entryY = m_entryAlong; break;
        case North: m_map.entryX = m_entryAlong, m_map.entryY = 1; break;
        case East: m_map.entryX = W - 2, m_map.entryY = m_entryAlong; break;
        default: m_map.entryX = m_entryAlong, m_map.entryY = H - 2; break;
        }
    }

    // Distance of a corner from the entry, in corners.
    float entryDistance(int x, int y) const { return std::hypot(float(x - m_map.entryX), float(y - m_map.entryY)); }

    // Sea and beaches along one side, rocky hills inland.
    void shapeLand() {
        // Hills grow with the map up to a cell of 26 corners: a size of 64 gives 12.8, and from
        // 130 on the limit holds.
        const float hillCell = std::min(float(W) / 5.f, 26.f);
        for (int y = 0; y <= H; ++y)
            for (int x = 0; x <= W; ++x) {
                int kind = Grass;
                if (m_spec.seaSide != NoSide) {
                    const float a = float(along(m_spec.seaSide, x, y));
                    // The noise varies the coast between 0.6 and 1.4 times the mean width. With
                    // seaWidth 0.2 on 64 tiles that is 7.7 to 17.9 corners, and the beach adds
                    // another 2 to 6.
                    const float coast =
                        m_spec.seaWidth * float(W) * (0.6f + 0.8f * fbm(a, 0.f, float(W) / 5.f, seed(1), 4));
                    const float beach = coast + 2.f + 4.f * fbm(a, 7.f, float(W) / 8.f, seed(2), 2);
                    const float d = float(distanceFrom(m_spec.seaSide, x, y));
                    if (d < coast) kind = Water;
                    else if (d < beach) kind = Sand;
                }
                if (kind == Grass) {
                    // Only corners that are still grass can become rock, so sea and beach stay as
                    // they are.
                    const float hills = fbm(float(x), float(y), hillCell, seed(3));
                    // Hills keep away from the entry, where the first streets go.
                    const float calm = std::clamp((entryDistance(x, y) - 10.f) / 20.f, 0.f, 1.f);
                    // The damping is 0 up to 10 corners from the entry and 1 from 30 on. With rock
                    // 0.3 the threshold is 0.7, so a noise value of 0.8 makes a hill far away, but
                    // at distance 20 it counts as 0.4 and stays grass.
                    if (hills * calm > 1.f - m_spec.rock) kind = Rock;
                }
                at(x, y) = kind;
            }
    }

    // Removes single corners of one kind in another, which would show as specks.
    void smooth() {
        // Changes go into a copy while the counts read the old corners, so the result does not
        // depend on the scan order. The outermost corners lack a full neighbourhood and are left
        // alone.
        std::vector<int> next = m_map.corners;
        for (int y = 1; y < H; ++y)
            for (int x = 1; x < W; ++x) {
                int counts[terrain::KindCount] = {};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) ++counts[at(x + dx, y + dy)];
                const int own = at(x, y);
                // The count includes the corner itself, so one with a single like neighbour is
                // replaced too. Two sand corners among seven water ones become water; on a tie the
                // kind with the lowest number wins.
                if (counts[own] <= 2)
                    next[size_t(x + y * (W + 1))] = int(std::max_element(counts, counts + 4) - counts);
            }
        m_map.corners = std::move(next);
    }

    void stamp(float cx, float cy, float radius, int kind) {
        const int r = int(std::ceil(radius));
        for (int y = int(cy) - r; y <= int(cy) + r + 1; ++y)
            for (int x = int(cx) - r; x <= int(cx) + r + 1; ++x)
                if (inside(x, y) && std::hypot(float(x) - cx, float(y) - cy) <= radius) at(x, y) = kind;
    }

    // A lake of irregular outline, some with a sandy shore, away from the entry.
    void digLake(int index) {
        float cx = 0.f, cy = 0.f, radius = 0.f;
        // Tries up to 50 places and keeps the last if none is far enough from the entry;
        // clearEntry later restores the ground there.
        for (int attempt = 0; attempt < 50; ++attempt) {
            radius = m_rng.range(float(W) / 28.f + 2.f, float(W) / 14.f + 3.f);
            cx = m_rng.range(radius + 6.f, float(W) - radius - 6.f);
            cy = m_rng.range(radius + 6.f, float(H) - radius - 6.f);
            if (entryDistance(int(cx), int(cy)) > radius + 18.f) break;
        }
        // Remembered as a possible target for digRiver.
        m_lakes.push_back({cx, cy});
        const bool beach = m_rng.below(2) == 0;
        // The box has to hold the widest shore, 1.25 x 1.25 = 1.56 radii. For radius 6 that is 9.4
        // corners, and the box reaches 13.
        const int r = int(radius * 1.5f) + 4;
        for (int y = int(cy) - r; y <= int(cy) + r; ++y)
            for (int x = int(cx) - r; x <= int(cx) + r; ++x) {
                if (!inside(x, y)) continue;
                const float angle = std::atan2(float(y) - cy, float(x) - cx);
                // The offset of 10 keeps the noise coordinate positive, 0.6 to 19.4 around the
                // circle. The wobble stretches the radius by 0.75 to 1.25.
                const float wobble = 0.75f + 0.5f * smoothNoise(angle * 3.f + 10.f, float(index), 1.f, seed(4));
                const float d = std::hypot(float(x) - cx, float(y) - cy) / (radius * wobble);
                // Water replaces whatever kind was there, while sand spares existing water so that
                // a shore does not cut into the sea or another lake.
                if (d < 1.f) at(x, y) = Water;
                else if (beach && d < 1.25f && at(x, y) != Water) at(x, y) = Sand;
            }
    }

    // A river three corners wide (two tiles of open water) that meanders from a map edge to
    // the sea, a lake or the opposite edge.
    void digRiver(int index) {
        std::vector<Side> sources;
        // At most two sides are excluded, so at least two remain and the modulo below never
        // divides by zero.
        for (Side s : {West, North, East, South})
            if (s != m_spec.entrySide && s != m_spec.seaSide) sources.push_back(s);
        const Side from = sources[size_t(index) % sources.size()];
        const int a = W / 5 + m_rng.below(W * 3 / 5);
        auto [sx, sy] = cornerAt(from, a, 0);
        float tx, ty;
        // With a sea, even-numbered rivers head for it and odd ones for a lake if there is one.
        // The target lies on the outer map edge, so the river normally meets the water before
        // reaching it.
        if (m_spec.seaSide != NoSide && (index % 2 == 0 || m_lakes.empty())) {
            auto [ex, ey] = cornerAt(m_spec.seaSide, W / 4 + m_rng.below(W / 2), 0);
            tx = float(ex), ty = float(ey);
        } else if (!m_lakes.empty()) {
            const auto& lake = m_lakes[size_t(index) % m_lakes.size()];
            tx = lake.first, ty = lake.second;
        } else {
            // Sides are numbered in turn round the map, so adding 2 gives the facing one: North
            // (1) becomes South (3).
            const Side opposite = Side((int(from) + 2) % 4);
            auto [ex, ey] = cornerAt(opposite, W / 4 + m_rng.below(W / 2), 0);
            tx = float(ex), ty = float(ey);
        }
        float x = float(sx), y = float(sy);
        // Marks the corners this river itself turned into water, so that it does not take its own
        // bed for the water it should end in.
        std::vector<char> own(m_map.corners.size(), 0);
        // Each step moves about one corner; the limit ends a river that is kept from its target.
        for (int step = 0; step < 6 * W; ++step) {
            const float dx = tx - x, dy = ty - y, length = std::hypot(dx, dy);
            if (length < 1.f) break;
            // Bends the heading by at most 1.2 radians, about 69 degrees, so the step still gains
            // on the target before the push from the entry is added.
            const float meander = (smoothNoise(float(step), float(index), 14.f, seed(5)) - 0.5f) * 2.4f;
            const float heading = std::atan2(dy, dx) + meander;
            float hx = std::cos(heading), hy = std::sin(heading);
            // Rivers keep clear of the entry, whose ground stays firm.
            const float near = entryDistance(int(x), int(y));
            // The push grows from 0 at distance 26 to 1 at 13, where it equals the river's own
            // pull, and outweighs it closer in. Distance 0 is left out because the push divides by
            // it.
            if (near < 26.f && near > 0.f) {
                const float push = (26.f - near) / 13.f;
                hx += push * (x - float(m_map.entryX)) / near;
                hy += push * (y - float(m_map.entryY)) / near;
                const float norm = std::hypot(hx, hy);
                hx /= norm, hy /= norm;
            }
            x += hx;
            y += hy;
            // Keeps the point on the corner grid, so the rounded position can be used as an index
            // without a further check.
            x = std::clamp(x, 0.f, float(W));
            y = std::clamp(y, 0.f, float(H));
            // Reaching other water ends the river there.
            const int ix = int(std::lround(x)), iy = int(std::lround(y));
            // The first five steps are exempt, so water lying at the source does not end the river
            // at once.
            if (step > 4 && at(ix, iy) == Water && !own[size_t(ix + iy * (W + 1))]) break;
            const int r = 2;
            for (int cy = iy - r; cy <= iy + r; ++cy)
                for (int cx = ix - r; cx <= ix + r; ++cx)
                    if (inside(cx, cy) && std::hypot(float(cx) - x, float(cy) - y) <= 1.5f) {
                        // Has to be noted before the corner is overwritten, since afterwards it
                        // looks like water that was there already.
                        if (at(cx, cy) != Water) own[size_t(cx + cy * (W + 1))] = 1;
                        at(cx, cy) = Water;
                    }
        }
    }

    // Firm grass round the entry and along its edge, where arrivals step onto the map.
    void clearEntry() {
        const Side side = m_spec.entrySide;
        // The patch narrows inland, from 30 corners at the edge to 22 at depth 9. It reaches one
        // corner further on the high side because the entry tile spans corners a and a + 1.
        for (int d = 0; d <= 9; ++d)
            for (int a = m_entryAlong - 14 + d / 2; a <= m_entryAlong + 15 - d / 2; ++a) {
                auto [x, y] = cornerAt(side, a, d);
                if (inside(x, y)) at(x, y) = Grass;
            }
    }

    // Every tile must show one kind or a pair the atlas draws: rock only meets grass, and no
    // tile mixes grass, sand and water.
    void keepCornersCompatible() {
        // A change can upset a neighbouring tile already visited, so passes repeat until one
        // changes nothing. This ends because rock only turns to grass and grass only to sand,
        // never back. A tile of rock, grass, sand and water first loses its rock, then its grass,
        // and ends as sand and water.
        for (bool changed = true; changed;) {
            changed = false;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    int* c[4] = {&at(x, y), &at(x + 1, y), &at(x, y + 1), &at(x + 1, y + 1)};
                    bool has[terrain::KindCount] = {};
                    for (int* k : c) has[*k] = true;
                    if (has[Rock] && (has[Sand] || has[Water])) {
                        for (int* k : c)
                            if (*k == Rock) *k = Grass;
                        changed = true;
                    } else if (has[Grass] && has[Sand] && has[Water]) {
                        for (int* k : c)
                            if (*k == Grass) *k = Sand;
                        changed = true;
                    }
                }
        }
    }

    int tileIndex(int x, int y) const { return x + y * W; }

    void chooseGround() {
        m_map.ground.assign(size_t(W * H), 0);
        std::vector<int> pureWater(size_t(W * H), 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int key[4] = {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
                // After keepCornersCompatible a tile holds at most two kinds, so one differing
                // corner is enough to name the second.
                int first = key[0], second = key[0];
                for (int k : key)
                    if (k != first) second = k;
                int tile;
                if (first == second) {
                    // The factor just under 4 keeps a noise value of 1 at variant 3. For water
                    // this choice is provisional and is replaced below.
                    tile = terrain::pureTile(first, int(hashNoise(x, y, seed(6)) * 3.999f));
                    pureWater[size_t(tileIndex(x, y))] = first == Water;
                } else {
                    tile = -1;
                    for (size_t p = 0; p < terrain::Pairs.size(); ++p) {
                        const auto& pair = terrain::Pairs[p];
                        if (!((pair[0] == first && pair[1] == second) || (pair[0] == second && pair[1] == first)))
                            continue;
                        // Bit i is set where corner i has the pair's second kind, in the order of
                        // key. If both right-hand corners have it, bits 1 and 3 give 2 + 8 = 10.
                        int mask = 0;
                        for (int i = 0; i < 4; ++i)
                            if (key[i] == pair[1]) mask |= 1 << i;
                        tile = terrain::pairTile(int(p), mask);
                    }
                }
                m_map.ground[size_t(tileIndex(x, y))] = tile;
            }
        // Open water two tiles or more from any shore is deep: variants 2 and 3.
        std::vector<int> distance(size_t(W * H), -1);
        // A breadth-first search from all tiles that are not pure water at once, so each water
        // tile gets its distance to the nearest of them, diagonal steps counting as one. The map
        // edge is no shore.
        std::deque<int> queue;
        for (int i = 0; i < W * H; ++i)
            if (!pureWater[size_t(i)]) distance[size_t(i)] = 0, queue.push_back(i);
        while (!queue.empty()) {
            const int i = queue.front();
            queue.pop_front();
            const int x = i % W, y = i / W;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= W || ny >= H || distance[size_t(tileIndex(nx, ny))] >= 0) continue;
                    distance[size_t(tileIndex(nx, ny))] = distance[size_t(i)] + 1;
                    queue.push_back(tileIndex(nx, ny));
                }
        }
        for (int i = 0; i < W * H; ++i)
            if (pureWater[size_t(i)]) {
                // Water touching a shore tile has distance 1, so depth begins at the third tile
                // out. tileMeaning later tells deep from shallow by this variant alone.
                const int variant = (distance[size_t(i)] >= 3 ? 2 : 0) + int(hashNoise(i, 3, seed(7)) * 1.999f);
                m_map.ground[size_t(i)] = terrain::pureTile(Water, variant);
            }
    }

    void placeObjects() {
        m_map.object.assign(size_t(W * H), -1);
        // Border pieces on the land of the outermost ring; corners get their corner piece.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (x != 0 && y != 0 && x != W - 1 && y != H - 1) continue;
                const int type = m_map.tileType(x, y);
                // Water and banks carry no border piece, so seas and river mouths stay open at the
                // map edge.
                if (type >= 4 && type <= 6) continue;
                const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
                m_map.object[size_t(tileIndex(x, y))] =
                    corner ? CornerBorder : (type == 10 || type == 12 ? EdgeCliff : EdgeBorder);
            }
        // Woods and bushes on open grass, ore at the foot of the hills; nothing on the first
        // ring inside the border nor near the entry.
        for (int y = 2; y < H - 2; ++y)
            for (int x = 2; x < W - 2; ++x) {
                if (entryDistance(x, y) < 12.f) continue;
                const int type = m_map.tileType(x, y);
                int& object = m_map.object[size_t(tileIndex(x, y))];
                const float wood = fbm(float(x), float(y), float(W) / 6.f, seed(8));
                if (type == 1) {
                    // A wooded tile that misses the 75 percent chance still gets the small chance
                    // of a bush.
                    if (wood > 1.f - m_spec.forest && m_rng.unit() < 0.75f) object = Tree;
                    else if (m_rng.unit() < 0.012f) object = Bush;
                } else if (type == 11 && m_rng.unit() < 0.22f) {
                    // The weights are 5 + ironBias for iron, 4 for copper and 1 for gold. With a
                    // bias of 5, iron takes 10 of 15 rolls instead of 5 of 10.
                    const int roll = m_rng.below(10 + m_spec.ironBias);
                    object = roll < 5 + m_spec.ironBias ? Iron : roll < 9 + m_spec.ironBias ? Copper : Gold;
                }
            }
        for (const MapSpec::Vein& vein : m_spec.ironVeins)
            for (int x = vein.x0; x <= vein.x1; ++x) {
                if (x < 2 || x >= W - 2 || vein.y < 2 || vein.y >= H - 2) continue;
                // Only blocked ground, sand included, is passed over; a tree, bush or other ore
                // already on the tile is replaced by iron.
                if (tileMeaning(m_map.ground[size_t(tileIndex(x, vein.y))]).blocker) continue;
                m_map.object[size_t(tileIndex(x, vein.y))] = Iron;
            }
        // Laid last, so that it sees the veins, which ignore the distance to the entry and may
        // cross its path.
        layStub();
    }

    // The stub starts on the entry tile and runs straight inland over free grass.
    void layStub() {
        int dx = 0, dy = 0;
        switch (m_spec.entrySide) {
        case West: dx = 1; break;
        case North: dy = 1; break;
        case East: dx = -1; break;
        default: dy = -1; break;
        }
        for (int i = 0; i < StubLength; ++i) {
            const int x = m_map.entryX + i * dx, y = m_map.entryY + i * dy;
            int& object = m_map.object[size_t(tileIndex(x, y))];
            // The road stops at the first unsuitable tile instead of skipping it, so it has no
            // gaps and may be shorter than StubLength.
            if (m_map.tileType(x, y) != 1 || object >= 0) break;
            object = RoadStub;
        }
    }

    void decorate() {
        m_map.decoration.assign(size_t(W * H), -1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int i = tileIndex(x, y);
                // Skipped before the draw, so a change in the placed objects also shifts the
                // decorations that follow.
                if (m_map.object[size_t(i)] >= 0) continue;
                const int type = m_map.tileType(x, y);
                const float roll = m_rng.unit();
                int kind = -1;
                if (type == 1 && roll < 0.05f) kind = roll < 0.025f ? 0 : 1;
                else if ((type == 11 || type == 12) && roll < 0.25f) kind = 2;
                else if (type == 6 && roll < 0.3f) {
                    // Reeds grow where the bank is grass, not sand.
                    const int key[4] = {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
                    if (std::count(key, key + 4, Grass) > 0) kind = 3;
                }
                // Variants follow each other in blocks of four kinds: kind 2 in variant 3 is tile
                // 2 + 4 x 3 = 14.
                if (kind >= 0) m_map.decoration[size_t(i)] = kind + DecorationKinds * m_rng.below(DecorationVariants);
            }
    }

    const MapSpec& m_spec;
    Rng m_rng;
    int W, H;
    GeneratedMap m_map;
    // Position of the entry along its side, kept apart from entryX and entryY so that clearEntry
    // can work the same for every side.
    int m_entryAlong = 0;
    std::vector<std::pair<float, float>> m_lakes;
};
} // namespace

// Decides by the corner kinds of the atlas tile, and the order of the tests matters: water is
// checked before sand, so a sandy bank is type 6. One rock corner leaves the tile free as the foot
// of a hill, two or three make a cliff. Up to two sand corners can be built on, three or four
// count as sand.
TileMeaning tileMeaning(int n) {
    const auto key = terrain::keyOf(n);
    int counts[terrain::KindCount] = {};
    for (int k : key) ++counts[k];
    if (counts[Water] == 4) return {"water", n % terrain::VariantCount >= 2 ? 5 : 4};
    if (counts[Water] > 0) return {"full", 6};
    if (counts[Rock] == 4) return {"full", 10};
    if (counts[Rock] == 1) return {nullptr, 11};
    if (counts[Rock] > 1) return {"full", 12};
    if (counts[Sand] >= 3) return {"sand", 3};
    if (counts[Sand] > 0) return {nullptr, 2};
    return {nullptr, 1};
}

// Looks at the ground alone, so objects such as trees do not block. The coordinates must lie on
// the map. The null test comes first because a std::string cannot be built from a null pointer.
bool GeneratedMap::walkable(int x, int y) const {
    const char* blocker = tileMeaning(ground[size_t(x + y * width)]).blocker;
    return blocker == nullptr || std::string(blocker) == "sand";
}

// A flood fill whose count includes the entry tile; it is 0 if the entry itself is blocked.
// Diagonal steps are allowed even between two blocked tiles.
int GeneratedMap::reachableTiles() const {
    std::vector<char> seen(size_t(width * height), 0);
    if (!walkable(entryX, entryY)) return 0;
    std::deque<std::pair<int, int>> queue{{entryX, entryY}};
    seen[size_t(entryX + entryY * width)] = 1;
    int count = 1;
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                if (seen[size_t(nx + ny * width)] || !walkable(nx, ny)) continue;
                // Marked when queued, not when taken out, so a tile reached from several
                // neighbours is counted once.
                seen[size_t(nx + ny * width)] = 1;
                ++count;
                queue.push_back({nx, ny});
            }
    }
    return count;
}

// The temporary Builder lives only for this expression, so its reference to spec stays valid
// throughout.
GeneratedMap generateMap(const MapSpec& spec) { return Builder(spec).build(); }
