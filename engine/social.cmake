target_sources(engine_social PRIVATE
    src/social/SocialService.cpp
    src/social/LocalSocialService.cpp
    src/social/RecordingSocialService.cpp
)
