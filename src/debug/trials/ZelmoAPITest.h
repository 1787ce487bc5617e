#pragma once

namespace zelmo {

/// Tries the server's signed API with the key pair and the test account of the developer settings.
class ZelmoAPITest {
public:
    /// Asks for the test user to be created. The reply is printed on the standard output when it comes.
    static void Main();
};

} // namespace zelmo
