// Box2D keeps its small objects (bodies, fixtures, shapes, proxies, contacts) in a block allocator
// that takes a 16 KB chunk from the heap whenever a size runs out, and its broad phase in arrays
// that double when full: the tree's nodes, the moved-proxy buffer and the pair buffer. Left alone,
// each grows the first time a level reaches a new high (a street segment's shapes coming in, a
// crowd of wrecks touching the ground), which is mid-run. Grown here, once, while the world is
// still empty, to several times what the busiest scene holds (about 210 proxies, 95 contacts and
// 150 bodies at the twin clocks), nothing of it grows during play.

#include <malloc.h>

#include <cstdlib>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/physics/PhysicsInternal.h"

// Box2D's step takes its scratch (the island's bodies and contacts, the solver's constraints)
// from a fixed 100 KB stack inside the world and goes to the heap for whatever does not fit: a
// pile of 200 touching bodies needs more, once per step, and frees it again before the step ends.
// The library asks for heap memory through these two exported functions, so, as with its timer,
// the definitions here stand in for its own in every program linked with the physics system: a
// block of 1 KB or more that Box2D gives back is kept (a few of them, the largest) and handed out
// again to the next request it fits without waste (such requests are rounded up to a power of
// two, so that a pile a little larger the next step still fits). A step that overflowed once then takes the
// same block each time, and nothing reaches the heap in steady state.
namespace {
constexpr size_t kKeptMin = 1024;
constexpr int kKeptBlocks = 8;
struct KeptBlock {
    void* p = nullptr;
    size_t size = 0;
};
struct KeptBlocks {
    std::mutex lock;
    KeptBlock blocks[kKeptBlocks];
};
KeptBlocks& Kept() {
    static KeptBlocks k;  // never destroyed before the last world: blocks stay reachable
    return k;
}
}  // namespace

void* b2Alloc_Default(int32 size) {
    const size_t want = size > 0 ? static_cast<size_t>(size) : 1;
    if (want >= kKeptMin / 2) {
        KeptBlocks& k = Kept();
        std::lock_guard<std::mutex> hold(k.lock);
        KeptBlock* best = nullptr;
        for (KeptBlock& b : k.blocks)
            if (b.p && b.size >= want && b.size / 4 <= want && (!best || b.size < best->size)) best = &b;
        if (best) {
            void* p = best->p;
            *best = {};
            return p;
        }
    }
    // Rounded up to a power of two, so that the next step's slightly larger pile still fits.
    size_t round = want;
    if (want >= kKeptMin / 2) {
        round = kKeptMin / 2;
        while (round < want) round *= 2;
    }
    return std::malloc(round);
}

void b2Free_Default(void* mem) {
    if (!mem) return;
    const size_t size = malloc_usable_size(mem);
    if (size >= kKeptMin) {
        KeptBlocks& k = Kept();
        std::lock_guard<std::mutex> hold(k.lock);
        KeptBlock* slot = nullptr;
        for (KeptBlock& b : k.blocks)
            if (!b.p || !slot || (slot->p && b.size < slot->size)) {
                slot = &b;
                if (!b.p) break;
            }
        // A full set gives up its smallest block for a larger one.
        if (!slot->p || slot->size < size) {
            std::free(slot->p);
            *slot = {mem, size};
            return;
        }
    }
    std::free(mem);
}

namespace ts {

namespace {
// The block sizes of Box2D 2.4's block allocator.
constexpr int kBlockSizes[] = {16, 32, 64, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640};
constexpr int kProxies = 1024;  // room in the tree and the move buffer
constexpr int kCrowd = 48;      // proxies overlapping at one spot: 1128 pairs in one search

int SizeIndex(size_t bytes) {
    int i = 0;
    while (static_cast<size_t>(kBlockSizes[i]) < bytes) ++i;
    return i;
}
}  // namespace

void PhysicsSystem::Impl::WarmUp() {
    ShapeBuilder::ReserveScratch(256);  // the street's concave pieces are cut up in it

    // Free blocks kept ready per kind of object, several times the busiest scene's count.
    struct Kind {
        size_t bytes;
        int count;
    };
    const Kind kinds[] = {
        {sizeof(b2Body), 512},         {sizeof(b2Contact), 512},       {sizeof(b2Fixture), 1024},
        {sizeof(b2FixtureProxy), 1024}, {sizeof(b2PolygonShape), 512}, {sizeof(b2EdgeShape), 512},
        {sizeof(b2CircleShape), 256},
    };
    int ready[std::size(kBlockSizes)] = {};
    for (const Kind& k : kinds) ready[SizeIndex(k.bytes)] += k.count;
    b2BlockAllocator* blocks = b2w.GetContactManager().m_allocator;
    std::vector<void*> held;
    for (size_t i = 0; i < std::size(kBlockSizes); ++i) {
        held.reserve(static_cast<size_t>(ready[i]));
        for (int n = 0; n < ready[i]; ++n) held.push_back(blocks->Allocate(kBlockSizes[i]));
        for (void* p : held) blocks->Free(p, kBlockSizes[i]);
        held.clear();
    }

    // Proxies for the tree and the move buffer: small boxes on one static body far out of the
    // way, most apart and a crowd at one spot for the pair buffer; the search runs on this body
    // alone (shapes of one body make no contacts), then it goes again.
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position.Set(-1.0e5f, -1.0e5f);
    b2Body* body = b2w.CreateBody(&bd);
    b2PolygonShape box;
    b2FixtureDef fd;
    fd.shape = &box;
    for (int i = 0; i < kProxies; ++i) {
        const bool crowd = i < kCrowd;
        box.SetAsBox(0.1f, 0.1f, crowd ? b2Vec2(0, 0) : b2Vec2(static_cast<float>(i % 64) * 2, static_cast<float>(i / 64) * 2 + 10), 0);
        body->CreateFixture(&fd);
    }
    // The world is not const; only the accessor is.
    const_cast<b2ContactManager&>(b2w.GetContactManager()).FindNewContacts();
    b2w.DestroyBody(body);
}

}  // namespace ts
