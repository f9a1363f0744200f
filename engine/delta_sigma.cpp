#include "delta_sigma.h"

namespace engine {

void run_bit_stream(float input_voltage, BitRegister& bits, int cycles, CycleSink sink) {
    const float reference_voltage = 1.0f;
    float integrator = 0.0f;
    std::int16_t& feedback = bits[0];
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const Cycle started{cycle, feedback, integrator, 0.0f, false};
        // The whole sum in double, rounded once as it is stored. Rounding the inner
        // sum first would flip bits for inputs such as 0.4.
        const double sum =
            static_cast<double>(integrator) +
            (static_cast<double>(input_voltage) + static_cast<double>(reference_voltage) * feedback);
        integrator = static_cast<float>(sum);
        const bool high = integrator >= 0.0f;
        feedback = high ? -1 : 0;
        sink(Cycle{started.number, started.feedback, started.integrator_before, integrator, high});
    }
}

}  // namespace engine
