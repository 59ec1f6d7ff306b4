// The popcorn machine: its button pops the corn, and its chute fills a bucket. Neither waits for the other.
#pragma once

#include "phases/snack_counter/station.h"

namespace cinema::snack {

class PopcornMachine final : public Station {
public:
    static constexpr int kKernels = 40;

    PopcornMachine(Counter& shared, Done bucketFull);

private:
    void buildMachine();
    void buildBucket();
    void buildKernels();

    std::optional<Drag> touch(Vec2 finger) override;
    void switchOn();
    void popKernels();
    void bringBucket();
    void popcorn_Effect();
    void tossIntoBucket();

    /// Those that move or can be pressed.
    struct {
        Sprite* bowl = nullptr;
        Sprite* handle = nullptr;
        Sprite* chute = nullptr;
        Sprite* onButton = nullptr;
    } machine_Parts;
    Numbered<Sprite*, kKernels> kernels;
    std::array<int, kKernels> kernel_Order{};
    Numbered<Sprite*, 4> flying_Kernels;
    Sprite* popcorn_Bucket = nullptr;
    Numbered<Sprite*, 10> bucket_Popcorn;
    int pop_Count = 0;
};

}  // namespace cinema::snack
