#pragma once

namespace zelmo {

/// What the program holds of the system's memory.
class Memory {
public:
    /// A driver that draws in software keeps its textures in the program's heap, where the allocator would
    /// keep the blocks of a dropped atlas page or of a closed window for itself. From now on, large blocks go
    /// back to the system as soon as they are freed.
    static void ReturnLargeBlocks();
    /// Gives the system back what the allocator keeps of freed memory, such as that of a closed scene.
    static void GiveBackFreed();
};

} // namespace zelmo
