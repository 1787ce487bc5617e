#pragma once

namespace zelmo {

/// What the program holds of the system's memory.
class Memory {
public:
    /// Sets the allocator up for drawing. A driver that draws in software keeps its textures in the program's
    /// heap, where the allocator would keep the blocks of a dropped atlas page or of a closed window for
    /// itself: large blocks now go back to the system as soon as they are freed. And the threads that
    /// rasterise art would each keep what they freed in an arena of their own: threads now share two.
    static void SetUpForDrawing();
    /// Gives the system back what the allocator keeps of freed memory, such as that of a closed scene.
    static void GiveBackFreed();
};

} // namespace zelmo
