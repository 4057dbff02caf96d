target_sources(engine_core PRIVATE
    src/social/SocialService.cpp
    src/social/LocalSocialService.cpp
    src/social/RecordingSocialService.cpp
)
