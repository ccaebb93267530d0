#pragma once
// Frame timing. The time scale is applied here and nowhere else.

namespace platform {

class Time {
public:
    static constexpr float MAX_FRAME_TIME = 1.0f / 3.0f;

    // Advances one frame by `unscaledSeconds` of real time (clamped to MAX_FRAME_TIME).
    void Advance(float unscaledSeconds);
    // Moves the clocks on by `unscaledSeconds` in which no frame ran (the loop slept on a still
    // screen), so timed waits keep pace with the wall clock; frame times are not touched.
    void Rest(double unscaledSeconds);

    float DeltaTime() const { return m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float SmoothDeltaTime() const { return m_smoothDeltaTime; }
    double ScaledTime() const { return m_scaledTime; }
    double UnscaledTime() const { return m_unscaledTime; }
    long FrameCount() const { return m_frameCount; }

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

private:
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    float m_smoothDeltaTime = 0;
    double m_scaledTime = 0;
    double m_unscaledTime = 0;
    long m_frameCount = 0;
    float m_timeScale = 1;
    int m_targetFrameRate = 60;
};

} // namespace platform
